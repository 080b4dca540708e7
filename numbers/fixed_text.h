// The report's readable number texts: a value to a fixed number of decimals, for tables that
// a reader compares by eye, beside the 15-digit texts of the design cases.
#pragma once

#include <string>

// value times 10^shift, rounded half away from zero to `decimals` places (0 to 20) from its
// exact binary value, with decimal mark `mark` and no digit grouping: 6.654 to 2 places is
// "6.65", 0.125 is "0.13", 181000000 shifted by -6 to 1 place is "181.0". A value that rounds
// to zero has no sign; an infinity or a NaN is written as NumberToText writes it.
std::string FixedText(double value, int decimals, int shift, char mark);
