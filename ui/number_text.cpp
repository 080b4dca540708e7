// First cut, to be replaced by the exact conversions.
#include "ui/number_text.h"

#include "platform/errors.h"

#include <cstdio>
#include <cstdlib>

Extended TextToNumber(const std::string& text) {
    char* end = nullptr;
    const long double value = std::strtold(text.c_str(), &end);
    // For "12abc" the conversion stops at "a", so the whole text is refused; an empty text stops
    // at its terminator and needs its own test.
    if (text.empty() || *end != '\0')
        throw EConvertError("'" + text + "' is not a valid floating point value");
    return value;
}

std::string NumberToText(Extended value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15Lg", value.Value());
    return text;
}
