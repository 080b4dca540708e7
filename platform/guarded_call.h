// The one guard of the program's calculations and conversions: an Exception that leaves a
// call becomes its fault, the error's class and the text that the error box shows for it.
// A math error resets the unit first, so that whatever runs next starts from the start-up
// state. Any other error is not ours to take and goes on.
#pragma once

#include "platform/errors.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

struct TFault {
    std::string className; // EConvertError, EInvalidOp, EZeroDivide, EOverflow, ...
    std::string message;   // as the error carries it
    std::string boxText;   // as the error box shows it: the message with its full stop
};

// Resets the unit for a math error and gives the error's fault.
TFault FaultOf(const Exception& error);

// Empty when the call returned, else the fault of the error that left it; whatever the call
// did before the error stays done.
template <class Call>
std::optional<TFault> GuardedCall(Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (const Exception& error) {
        return FaultOf(error);
    }
    return std::nullopt;
}

// A value computed under the guard: the value, or the fault that ended its calculation.
template <class T>
struct TGuarded {
    std::optional<T> value; // empty when the calculation faulted
    TFault fault;
};

template <class Compute>
auto GuardedValue(Compute&& compute) -> TGuarded<std::invoke_result_t<Compute>> {
    TGuarded<std::invoke_result_t<Compute>> outcome;
    if (std::optional<TFault> fault =
            GuardedCall([&] { outcome.value = std::forward<Compute>(compute)(); }))
        outcome.fault = std::move(*fault);
    return outcome;
}
