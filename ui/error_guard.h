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

// The handler is called with the signal's arguments if it takes them, otherwise with none.
template <class Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)](auto&&... arguments) mutable {
        try {
            if constexpr (std::is_invocable_v<Handler&, decltype(arguments)...>)
                handler(std::forward<decltype(arguments)>(arguments)...);
            else
                handler();
        } catch (const Exception& error) {
            Application()->ShowErrorBox(error);
        } catch (...) {
            // Not ours to swallow; the terminate handler reports the error's type and text.
            std::terminate();
        }
    };
}
