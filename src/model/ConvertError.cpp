/*
 * Quotes the rejected text into one message, which the public constructor hands, with the text, to
 * the private one.
 */
#include "model/ConvertError.h"

#include <utility>

namespace {

std::string InvalidIntegerMessage(std::string_view text)
{
    constexpr std::string_view tail = "' is not a valid integer value";
    std::string message;
    message.reserve(1 + text.size() + tail.size());
    message += '\''; // the text starts at TextOffset()
    message += text;
    message += tail;
    return message;
}

} // namespace

EConvertError::EConvertError(std::string_view text) : EConvertError(InvalidIntegerMessage(text), text) {}

// The base is initialised first, so it copies message before message_ takes it by move.
EConvertError::EConvertError(std::string message, std::string_view text)
    : std::runtime_error(message), message_(std::move(message)), text_(text)
{
}
