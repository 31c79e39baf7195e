#pragma once

#include <QString>

#include <exception>
#include <utility>

// The error box's text for a failure: an EConvertError's whole message, another exception's what(),
// or "Unknown exception".
QString FailureMessage(std::exception_ptr error);

// What a screen reader is told of a failure besides its message: for an input that is no integer,
// which field held it, and that an empty one is empty ("Поле Y2, пустой текст"); empty otherwise.
QString FailureNote(std::exception_ptr error);

// Shows a failure that escaped an event handler in the error box, titled with the application's
// name, over the active window, and returns once the box is dismissed. Mouse capture is released
// first, and the focus goes back to the control that had it, as it was. Never throws.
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
