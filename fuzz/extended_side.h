// One side of the differential fuzz target: the extended operations and both number texts,
// built once with each implementation of Extended (extended_side.cpp, compiled twice). The
// sides meet only in bit patterns, doubles and texts, so neither knows the other's type.
#pragma once

#include "platform/extended_bits.h"

#include <cstdint>
#include <string>

// What an operation ended with: a value, or the error it raised.
enum class Outcome { Value, InvalidOp, ZeroDivide, Overflow, ConvertError };

struct SideResult {
    Outcome outcome = Outcome::Value;
    ExtendedBits bits{}; // the extended result
    Outcome stored = Outcome::Value;
    std::uint64_t storedBits = 0; // the result stored into a double, unless that raised
    std::string text;             // a display text, where one was asked for
};

enum class Operation {
    Add,
    Subtract,
    Multiply,
    Divide,
    SquareRoot,
    Negate,
    Compare,
    RoundToWholeNumber,
    FromDouble,
    FromInteger,
    Count
};

#define STRELA_DECLARE_EXTENDED_SIDE(side)                                                         \
    namespace side {                                                                               \
    SideResult Operate(Operation operation, ExtendedBits a, ExtendedBits b);                       \
    SideResult ReadText(const std::string& text, char mark);                                       \
    SideResult ShowNumber(ExtendedBits value, char mark);                                          \
    }

STRELA_DECLARE_EXTENDED_SIDE(x87_side)
STRELA_DECLARE_EXTENDED_SIDE(soft_side)
