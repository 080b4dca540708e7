// Every event handler runs under this guard: an Exception that leaves it is shown in the
// error box, and the handling of the event then ends normally. Any other error ends the
// program with its report. Qt is not built for errors unwinding through its own frames, so
// the guard sits around each handler: connect(sender, &Signal, Guarded(handler)).
#pragma once

#include "platform/errors.h"
#include "ui/application.h"

#include <exception>
#include <type_traits>
#include <utility>

// The handler takes no arguments: whatever the signal carries is left aside, as Qt does for
// a slot that takes fewer arguments than its signal.
template <class Handler>
auto Guarded(Handler handler) {
    static_assert(std::is_invocable_v<Handler&>, "a guarded handler takes no arguments");
    return [handler = std::move(handler)]() mutable {
        try {
            handler();
        } catch (const Exception& error) {
            Application()->ShowErrorBox(error);
        } catch (...) {
            // Not ours to swallow; the terminate handler reports the error's type and text.
            std::terminate();
        }
    };
}
