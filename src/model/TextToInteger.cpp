#include "model/TextToInteger.h"

namespace {

// Where the scan stands after the characters read so far.
enum class Scan : unsigned char {
    Leading,   // only spaces so far
    Signed,    // a sign was read; a decimal digit must follow
    Zero,      // a lone leading "0": it may still turn into the "0x" prefix
    Decimal,   // inside decimal digits
    HexPrefix, // a hex prefix was read; a hex digit must follow
    Hex,       // inside hex digits
};

// The magnitude may be multiplied by ten only while it is at most this, so it never exceeds 2^31 + 7.
constexpr std::uint32_t kDecimalStepLimit = 214748364;
// The value may be shifted by one hex digit only while it is at most this (eight significant digits).
constexpr std::uint32_t kHexStepLimit = 0x0FFFFFFF;

[[noreturn, gnu::cold, gnu::noinline]] void Reject(std::string_view text)
{
    throw EConvertError(text);
}

constexpr unsigned HexDigitValue(unsigned char c)
{
    if (const unsigned decimal = c - static_cast<unsigned>('0'); decimal < 10)
        return decimal;
    const unsigned folded = c | 0x20u; // 'A'..'F' -> 'a'..'f'
    if (folded - 'a' < 6)
        return folded - 'a' + 10;
    return 16; // not a hex digit
}

} // namespace

std::int32_t TextToInteger(std::string_view text)
{
    Scan scan = Scan::Leading;
    bool negative = false;
    std::uint32_t value = 0;

    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const unsigned digit = c - static_cast<unsigned>('0');
        switch (scan) {
        case Scan::Decimal:
            if (digit >= 10 || value > kDecimalStepLimit)
                Reject(text);
            value = value * 10 + digit;
            break;
        case Scan::Leading:
            if (c == ' ')
                break;
            if (c == '-' || c == '+') {
                negative = c == '-';
                scan = Scan::Signed;
            } else if (c == '$' || c == 'x' || c == 'X') {
                scan = Scan::HexPrefix;
            } else if (c == '0') {
                scan = Scan::Zero;
            } else if (digit < 10) {
                value = digit;
                scan = Scan::Decimal;
            } else {
                Reject(text);
            }
            break;
        case Scan::Signed:
            if (digit >= 10)
                Reject(text);
            value = digit;
            scan = Scan::Decimal;
            break;
        case Scan::Zero:
            if (c == 'x' || c == 'X') {
                scan = Scan::HexPrefix;
            } else if (digit < 10) {
                value = digit;
                scan = Scan::Decimal;
            } else {
                Reject(text);
            }
            break;
        case Scan::HexPrefix:
        case Scan::Hex: {
            const unsigned hex = HexDigitValue(c);
            if (hex >= 16 || value > kHexStepLimit)
                Reject(text);
            value = value * 16 + hex;
            scan = Scan::Hex;
            break;
        }
        }
    }

    switch (scan) {
    case Scan::Zero:
        return 0;
    case Scan::Decimal:
        if (negative) {
            if (value > 2147483648u)
                Reject(text);
            return static_cast<std::int32_t>(0u - value); // wraps 2^31 to INT32_MIN, 0 stays 0
        }
        if (value > 2147483647u)
            Reject(text);
        return static_cast<std::int32_t>(value);
    case Scan::Hex:
        return static_cast<std::int32_t>(value); // the 32-bit pattern as two's complement
    case Scan::Leading:
    case Scan::Signed:
    case Scan::HexPrefix:
        break;
    }
    Reject(text);
}
