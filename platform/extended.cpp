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

// 0/0 is an invalid operation, any other number over zero a division by zero.
void RaiseDivisionFault(bool operandNotFinite, bool dividendIsZero) {
    if (operandNotFinite)
        RaiseOverflow();
    if (dividendIsZero)
        RaiseInvalidOp();
    ResetFloatingPointUnit();
    throw EZeroDivide();
}

void RaiseSquareRootFault(bool operandNotFinite) {
    if (operandNotFinite)
        RaiseOverflow();
    RaiseInvalidOp();
}

} // namespace extended_detail
