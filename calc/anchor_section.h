// An anchor section of several spans between two anchor supports: its reduced span
// L_red = sqrt(sum(l^3)/sum(l)), in which the conductor of the section takes one tension, and
// the stringing rows, the tension at each temperature from the state equation of the reduced
// span with the program's own scan and the sag of every span of the section at it.
#pragma once

#include "calc/line_loads.h"
#include "calc/state_equation.h"

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr std::size_t MaxSectionSpans = 20;

struct TReducedSpan {
    double sumOfCubes = 0.0; // l1^3 + l2^3 + ... + ln^3
    double sumOfSpans = 0.0; // l1 + l2 + ... + ln
    double Lred = 0.0;       // sqrt(sumOfCubes/sumOfSpans)
};

// Each sum in extended arithmetic from the first span to the last, stored once; a fault
// raises at its line (a sum of zero divides by zero, a negative ratio is an invalid
// operation).
TReducedSpan ComputeReducedSpan(const std::vector<double>& spans);

struct TStringingRow {
    TStateEquation equation;
    std::int32_t H2 = 0;
    std::vector<double> sags; // Q1*l_i^2/(8*H2), one for each span of the section
};

// The conductor of the sag-tension table, from the full load Q2 at -5 degrees at the tension
// H1 to its own weight Q1 at the temperature T, in the reduced span; a fault raises.
TStringingRow ComputeStringingRow(const TLineInputs& inputs, const TLineLoads& loads, double Lred,
                                  const std::vector<double>& spans, double T);

// The same from any initial state in the reduced span to the temperature T under the load q.
TStringingRow ComputeStringingRow(const TLineInputs& inputs, const TConductorState& initial,
                                  double Lred, const std::vector<double>& spans, double T,
                                  double q);
