// The round numbers of a drawing's scales and rulers: 1, 2 or 5 times a power of ten.
#pragma once

#include "platform/extended.h"

#include <string>

// The smallest round number that is not below x, and the largest that is not above it;
// x is positive and finite.
Extended RoundNumberAtLeast(double x);
Extended RoundNumberAtMost(double x);

// A ruler from lo to hi (lo < hi) in about `parts` round steps, none shorter than leastStep
// (so that the labels of a drawing stay apart): its first and last tick, outside or on the
// ends, and the step between ticks.
struct TRuler {
    Extended first;
    Extended last;
    Extended step;
    int ticks; // the number of steps from first to last
};
TRuler RulerFor(double lo, double hi, int parts, double leastStep = 0.0);

// A tick's label: its round number as NumberToText writes it with decimal mark `mark`, with
// the true minus sign as the report's other figures, escaped.
std::string RulerLabel(Extended value, char mark);
