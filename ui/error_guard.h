// Every event handler runs under this guard: an Exception that leaves it is shown in the
// error box, and the handling of the event then ends normally.
#pragma once

#include "platform/errors.h"
#include "ui/application.h"

#include <utility>

template <class Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)](auto&&... arguments) {
        try {
            handler(std::forward<decltype(arguments)>(arguments)...);
        } catch (const Exception& error) {
            Application()->ShowErrorBox(error);
        }
    };
}
