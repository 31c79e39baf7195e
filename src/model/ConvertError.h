#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Raised when a text is not an integer. The message is "'<text>' is not a valid integer value",
// with the text put in byte for byte (UTF-8 passes through unchanged; an empty text gives "''").
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(std::string_view text);

    // The whole message. Unlike what(), it does not end at a NUL byte inside the text.
    const std::string& Message() const noexcept { return message_; }

private:
    EConvertError(std::string message, int); // takes the message as built
    std::string message_;
};
