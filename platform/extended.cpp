#include "platform/extended.h"

#include "platform/errors.h"
#include "platform/fpu.h"

// The unit is reset before the error object exists, so whatever the aborted line left in
// it, the next calculation starts from the start-up state.
namespace extended_detail {
namespace {

[[noreturn]] void RaiseInvalidOp() {
    ResetFloatingPointUnit();
    throw EInvalidOp();
}

} // namespace

void RaiseOverflow() {
    ResetFloatingPointUnit();
    throw EOverflow();
}

// A non-finite operand is an earlier overflow of the same line, which comes first; then
// 0/0 is an invalid operation, and any other number over zero a division by zero.
void RaiseDivisionFault(long double dividend, long double divisor) {
    if (!__builtin_isfinite(dividend) || !__builtin_isfinite(divisor))
        RaiseOverflow();
    if (dividend == 0)
        RaiseInvalidOp();
    ResetFloatingPointUnit();
    throw EZeroDivide();
}

void RaiseSquareRootFault(long double operand) {
    if (!__builtin_isfinite(operand))
        RaiseOverflow();
    RaiseInvalidOp();
}

} // namespace extended_detail
