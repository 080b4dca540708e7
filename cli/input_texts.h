// The nine input texts of one calculation, in the order of the window's input fields.
#pragma once

#include "calc/line_loads.h"

#include <array>
#include <optional>
#include <string>

// A text that is absent stands for a field nobody typed into: it holds 0 and is not converted.
using TInputTexts = std::array<std::optional<std::string>, InputFields.size()>;
