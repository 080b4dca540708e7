// A fault of one of the report's calculations, told in Russian before the platform's own
// text: "переполнение: Floating point overflow.".
#pragma once

#include "calc/guarded.h"

#include <string>

std::string FaultText(const std::string& errorClass, const std::string& message);
inline std::string FaultText(const TFault& fault) {
    return FaultText(fault.errorClass, fault.message);
}
