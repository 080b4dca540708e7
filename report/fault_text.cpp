/*
 * Picks a Russian phrase by the exact class name, with "ошибка" for the rest, and adds the box
 * text unescaped, so callers escape the result for HTML.
 */
#include "report/fault_text.h"

#include <string_view>

std::string FaultText(const TFault& fault) {
    std::string_view meaning = "ошибка";
    if (fault.className == "EOverflow")
        meaning = "переполнение (значение вне диапазона чисел)";
    else if (fault.className == "EZeroDivide")
        meaning = "деление на ноль";
    else if (fault.className == "EInvalidOp")
        meaning = "недопустимая операция (например, корень из отрицательного числа)";
    return std::string(meaning) + ": " + fault.boxText;
}
