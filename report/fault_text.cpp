#include "report/fault_text.h"

#include "numbers/error_text.h"

#include <string_view>

std::string FaultText(const std::string& errorClass, const std::string& message) {
    std::string_view meaning = "ошибка";
    if (errorClass == "EOverflow")
        meaning = "переполнение (значение вне диапазона чисел)";
    else if (errorClass == "EZeroDivide")
        meaning = "деление на ноль";
    else if (errorClass == "EInvalidOp")
        meaning = "недопустимая операция (например, корень из отрицательного числа)";
    return std::string(meaning) + ": " + ErrorBoxText(message);
}
