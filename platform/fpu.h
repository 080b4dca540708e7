// The x87 unit's own state. Faults are detected by the operations of Extended, so the
// hardware runs with every exception masked, extended precision and rounding to nearest.
// On a processor without the unit there is no such state: the reset does nothing and the
// state read is always the start-up one.
#pragma once

#include <cstdint>

#if defined(__i386__) || defined(__x86_64__)
inline constexpr bool HasX87Unit = true;
#else
inline constexpr bool HasX87Unit = false;
#endif

inline constexpr std::uint16_t StartupControlWord = 0x037F;

struct FloatingPointUnitState {
    std::uint16_t controlWord;
    std::uint16_t statusWord;
};

// Clears every exception flag, empties the register stack and loads the start-up
// control word again: the state in which a calculation may begin.
void ResetFloatingPointUnit();

FloatingPointUnitState ReadFloatingPointUnit();
