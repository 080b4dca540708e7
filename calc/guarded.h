// One calculation of the report run on its own: its value, or the fault that ended it, so that
// the rest of the report stands. After a fault the floating-point unit is back in its start-up
// state, as after the error box.
#pragma once

#include "platform/errors.h"
#include "platform/fpu.h"

#include <optional>
#include <string>
#include <type_traits>

struct TFault {
    std::string errorClass; // "EOverflow", "EZeroDivide", "EInvalidOp", ...
    std::string message;    // the error's own message, as it reaches the error box
};

template <typename T>
struct TGuarded {
    std::optional<T> value; // empty when the calculation faulted
    TFault fault;
};

template <typename Compute>
auto CalculateGuarded(Compute&& compute) -> TGuarded<std::invoke_result_t<Compute>> {
    TGuarded<std::invoke_result_t<Compute>> outcome;
    try {
        outcome.value = compute();
    } catch (const Exception& error) {
        ResetFloatingPointUnit();
        outcome.fault = {error.ClassName(), error.Message()};
    }
    return outcome;
}
