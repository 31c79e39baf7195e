#pragma once

#include <exception>
#include <utility>

// Shows a failure that escaped an event handler in the error box, titled with the application's
// name, over the active window, and returns once the box is dismissed: its message (an
// EConvertError's whole, another exception's what(), or "Unknown exception"), and for an input that
// is no integer a note to a screen reader of which field held it, and of what in its text does not
// show ("Поле Y2, пустой текст", "Поле X1, пробел после числа"). Mouse
// capture is released first, and the focus goes back to the control that had it, as it was. Never
// throws.
void ShowFailure(std::exception_ptr error) noexcept;

// Wraps an event handler for connecting to a signal. An exception the handler throws is caught
// inside the slot, before it could unwind through the toolkit's signal frames, and shown in the
// error box; the event loop then simply goes on.
template <class Handler>
auto Guarded(Handler handler)
{
    return [handler = std::move(handler)]() noexcept {
        try {
            handler();
        } catch (...) {
            ShowFailure(std::current_exception());
        }
    };
}
