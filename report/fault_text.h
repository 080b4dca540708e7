// A fault of one of the report's calculations, told in Russian before the platform's own
// text: "переполнение: Floating point overflow.".
#pragma once

#include "platform/guarded_call.h"

#include <string>

std::string FaultText(const TFault& fault);
