// The nine design inputs of one span, the rule that lets a calculation run on them, and the
// seven loads of the conductor. No unit is converted: every formula takes the numbers as typed.
#pragma once

#include "platform/extended.h"

#include <array>
#include <cstdint>
#include <string_view>

struct TLineInputs {
    double A = 0.0;     // conductor cross-section
    double L = 0.0;     // span length between supports
    double P = 0.0;     // wind velocity pressure
    double dL = 0.0;    // ice layer thickness
    double D = 0.0;     // design diameter of the conductor
    double Q1 = 0.0;    // design weight of the conductor
    double sigma = 0.0; // allowed stress
    double E = 0.0;     // modulus of elasticity
    double alfa = 0.0;  // temperature coefficient
};

// One of the nine inputs: its symbol, as its caption and the command line write it, and
// where its number is stored.
struct TInputField {
    std::string_view name;
    double TLineInputs::*value;
};

// The nine inputs in the order of the window's input fields, Edit1 to Edit9.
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

struct TLineLoads {
    double H1 = 0.0;    // allowed tension
    double DDL = 0.0;   // conductor diameter with ice
    double AL = 0.0;    // cross-section area of the ice
    double Qlda = 0.0;  // ice load on 1 m of conductor
    double Qgor = 0.0;  // horizontal wind load
    double Qvert = 0.0; // vertical load
    double Q2 = 0.0;    // full load
};

// Weight of ice per unit volume, and the factor of the ice thickness in the diameter.
inline constexpr std::int32_t IceSpecificWeight = 9000;
inline constexpr int DiameterFactor = 2;

// pi/4 for the area of the ice ring, as the nearest extended value to 0.785.
inline constexpr Extended IceAreaFactor = Extended::FromBits(0x3FFE, 0xC8F5C28F5C28F5C3);

inline constexpr char ValidityMessage[] =
    "Введите все данные или введённые данные заведомо неверные";

// P and dL may be zero (no wind, no ice); the other seven must not, and -0 counts as zero.
bool InputsAreValid(const TLineInputs& inputs);

// Each line in extended arithmetic, rounded to a double when stored; later lines read the
// stored doubles. A fault raises its error at the line where it occurs.
TLineLoads ComputeLoads(const TLineInputs& inputs);
