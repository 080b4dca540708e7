// The nine input texts of one calculation, in the order of the window's input fields.
#pragma once

#include "calc/line_loads.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct TInputField {
    std::string_view name;      // as written on the command line: A, L, ..., alfa
    double TLineInputs::*value; // where its number is stored
};

inline constexpr std::array<TInputField, 9> InputFields{{
    {"A", &TLineInputs::A},
    {"L", &TLineInputs::L},
    {"P", &TLineInputs::P},
    {"dL", &TLineInputs::dL},
    {"D", &TLineInputs::D},
    {"Q1", &TLineInputs::Q1},
    {"sigma", &TLineInputs::sigma},
    {"E", &TLineInputs::E},
    {"alfa", &TLineInputs::alfa},
}};

// A text that is absent stands for a field nobody typed into: it holds 0 and is not converted.
using TInputTexts = std::array<std::optional<std::string>, InputFields.size()>;
