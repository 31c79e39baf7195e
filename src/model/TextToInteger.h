#pragma once

#include <cstdint>
#include <string_view>

#include "model/ConvertError.h"

// Converts a whole text to a 32-bit signed integer, or throws EConvertError naming the text.
//
// Accepted, in order: any number of leading spaces (code 32 only); then either
//   - an optional "+" or "-" followed by decimal digits (leading zeros allowed, minus zero is 0),
//     in the range -2147483648 to 2147483647; or
//   - a "$", "x", "X", "0x" or "0X" prefix (never after a sign) followed by hex digits of either
//     case, at most eight significant ones, read as a two's-complement pattern ("$FFFFFFFF" is -1).
// Nothing may follow the number: trailing spaces, a point, an exponent or any other character fail,
// as do an empty text, spaces only, and a sign or prefix with no digits after it.
std::int32_t TextToInteger(std::string_view text);
