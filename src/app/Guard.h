#pragma once

#include <exception>
#include <utility>

// Hands an exception that escaped an event handler to the application's error display (defined with
// the application object, which shows it). Never throws.
void HandleEscapedException(std::exception_ptr error) noexcept;

// Wraps an event handler for connecting to a signal. An exception the handler throws is caught
// inside the slot, before it could unwind through Qt's signal frames, and shown in the error box;
// the event loop then simply goes on.
template <class Handler>
auto Guarded(Handler handler)
{
    return [handler = std::move(handler)]() noexcept {
        try {
            handler();
        } catch (...) {
            HandleEscapedException(std::current_exception());
        }
    };
}
