// The correctly rounded extended value of a decimal text written with ".": glibc's strtold
// under the C locale, which the tests never leave. An independent check of the conversions.
#pragma once

#include <cstdlib>
#include <string>

inline long double ExactDecimal(const std::string& text) {
    return std::strtold(text.c_str(), nullptr);
}
