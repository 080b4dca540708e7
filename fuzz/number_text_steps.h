// Both number conversions repeated step by step in exact arithmetic, apart from the
// program's own: the reference of the fuzz targets. Every intermediate is a big integer;
// each rounding to extended is made where the conversion makes it, from the exact value,
// to nearest with ties to even, with the subnormal grid and the overflow to an infinity.
// The powers of ten are the exact powers rounded once, not the program's tables.
#pragma once

#include "platform/extended_bits.h"

#include <optional>
#include <string>

// The value of a number text, or nothing when the text is not a number.
std::optional<ExtendedBits> ReferenceTextToNumber(const std::string& text, char mark);

// The display text of any value in the unit's own encoding (the integer bit set exactly for
// normal values, infinities and NaNs).
std::string ReferenceNumberToText(ExtendedBits value, char mark);
