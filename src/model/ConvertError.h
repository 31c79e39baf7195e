#pragma once

#include <cstddef>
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
    // The text that is no integer, byte for byte, as the message quotes it; it stands in Message()
    // from byte TextOffset() on, so that a caller can show it apart without reading the message.
    const std::string& Text() const noexcept { return text_; }
    static constexpr std::size_t TextOffset() noexcept { return 1; }

private:
    EConvertError(std::string message, std::string_view text); // takes the message as built
    std::string message_;
    std::string text_;
};
