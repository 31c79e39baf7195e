#include "model/ConvertError.h"

#include <utility>

namespace {

std::string InvalidIntegerMessage(std::string_view text)
{
    constexpr std::string_view tail = "' is not a valid integer value";
    std::string message;
    message.reserve(1 + text.size() + tail.size());
    message += '\'';
    message += text;
    message += tail;
    return message;
}

} // namespace

EConvertError::EConvertError(std::string_view text) : EConvertError(InvalidIntegerMessage(text), 0) {}

EConvertError::EConvertError(std::string message, int) : std::runtime_error(message), message_(std::move(message)) {}
