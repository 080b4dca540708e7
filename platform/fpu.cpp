/*
 * Resets and reads the x87 unit through inline assembly, or without it reports a constant state.
 */
#include "platform/fpu.h"

#if defined(__i386__) || defined(__x86_64__)

void ResetFloatingPointUnit() {
    const std::uint16_t controlWord = StartupControlWord;
    // The clobbers keep the compiler from holding live values in the registers that fninit marks
    // empty.
    asm volatile("fninit\n\tfldcw %0"
                 :
                 : "m"(controlWord)
                 : "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
}

FloatingPointUnitState ReadFloatingPointUnit() {
    FloatingPointUnitState state{};
    // The no-wait forms store both words without first taking a pending fault.
    asm volatile("fnstcw %0\n\tfnstsw %1" : "=m"(state.controlWord), "=m"(state.statusWord));
    return state;
}

#else

void ResetFloatingPointUnit() {}

FloatingPointUnitState ReadFloatingPointUnit() {
    return {StartupControlWord, 0};
}

#endif
