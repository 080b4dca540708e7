// The x87 unit's own state. Faults are detected by the operations of Extended, so the
// hardware runs with every exception masked, extended precision and rounding to nearest.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t StartupControlWord = 0x037F;

struct FloatingPointUnitState {
    std::uint16_t controlWord;
    std::uint16_t statusWord;
};

// Clears every exception flag, empties the register stack and loads the start-up
// control word again: the state in which a calculation may begin.
void ResetFloatingPointUnit();

FloatingPointUnitState ReadFloatingPointUnit();
