// The state equation of a conductor between two states, H2^3 + K*H2^2 - B = 0, and the
// whole-number scan that finds the second-state tension H2.
#pragma once

#include "calc/line_loads.h"

#include <cstdint>

struct TStateEquation {
    double K = 0.0; // coefficient of H2^2
    double B = 0.0; // free term, subtracted
};

// The last whole number that the scan tries; one past it means no tension was found. A tree
// for fuzzing alone may lower it (STRELA_TENSION_SCAN_LIMIT in calc/CMakeLists.txt), so that
// every calculation is short and the fuzzer reaches depth.
#ifdef STRELA_TENSION_SCAN_LIMIT
inline constexpr std::int32_t TensionScanLimit = STRELA_TENSION_SCAN_LIMIT;
#else
inline constexpr std::int32_t TensionScanLimit = 100000;
#endif

// The two stored terms whose sum is K, as the explanatory note writes them:
// term1 = q1^2*E*A*L^2/(24*H1^2) and term2 = E*A*alfa*(T2 - T1) - H1.
struct TStateEquationTerms {
    double term1 = 0.0;
    double term2 = 0.0;
};

// A state of the conductor: its temperature, its load per metre and its tension.
struct TConductorState {
    double T = 0.0;
    double q = 0.0;
    double H = 0.0;
};

// Reads A, L, E and alfa of the inputs; the first state is hung at its tension H, the second
// has the temperature T2 and the load q2.
TStateEquationTerms ComputeStateEquationTerms(const TLineInputs& inputs,
                                              const TConductorState& first, double T2);
TStateEquation BuildStateEquation(const TLineInputs& inputs, const TConductorState& first,
                                  double T2, double q2);

// The same with the allowed tension H1 of the loads as the first state's tension, as the
// design cases hang it: T1, q1 and T2, q2 are the temperature and load of the two states.
TStateEquationTerms ComputeStateEquationTerms(const TLineInputs& inputs, const TLineLoads& loads,
                                              double T1, double q1, double T2);
TStateEquation BuildStateEquation(const TLineInputs& inputs, const TLineLoads& loads, double T1,
                                  double q1, double T2, double q2);

// The smallest H in 0..TensionScanLimit at which the computed cubic is positive, or
// TensionScanLimit + 1 when there is none.
std::int32_t FindTension(const TStateEquation& equation);

// The stored f of the scan's step at H, cube + square term - B, with the faults of its
// stores: f(H2 - 1) <= 0 < f(H2) for a tension found by the scan.
double TensionScanValue(const TStateEquation& equation, std::int32_t H);
// The same steps at any tension, such as an allowed tension that is not a whole number.
double CubicValueAt(const TStateEquation& equation, double H);

// The same scan evaluated step by step as written, through Extended with every store: the
// reference for FindTension, which evaluates so only the steps it cannot decide more cheaply.
std::int32_t FindTensionStepByStep(const TStateEquation& equation);
