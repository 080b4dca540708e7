// The two-word unsigned 128-bit integer of the software extended type (the one WebAssembly
// builds take) against the compiler's own unsigned __int128, operation by operation.
#pragma once

#include <cstdint>
#include <string>

// x and y as high and low words, a shift of 0 to 127 places; what differs, or nothing.
std::string CheckTwoWordIntegers(std::uint64_t xHigh, std::uint64_t xLow, std::uint64_t yHigh,
                                 std::uint64_t yLow, int shift);
