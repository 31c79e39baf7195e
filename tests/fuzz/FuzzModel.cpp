// libFuzzer target for the model. On every input it checks, beyond the absence of crashes and
// undefined behaviour (the sanitizers watch for those):
//   - TextToInteger: a rejection's message quotes the input byte for byte; an accepted decimal text
//     agrees with std::from_chars; an accepted hex text has the bit pattern from_chars reads.
//   - ComputeSignalTexts, on the input split at newlines into X1, Y1, X2, Y2: a success is ordinary
//     binary addition of the four digits; a failure names the first text that does not convert, and
//     its input.
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "model/Signals.h"
#include "model/TextToInteger.h"

namespace {

constexpr std::array<TSignal, 4> kInputs{TSignal::X1, TSignal::Y1, TSignal::X2, TSignal::Y2};

void Require(bool condition, const char* what, std::string_view input)
{
    if (condition)
        return;
    std::fprintf(stderr, "check failed: %s (input of %zu bytes)\n", what, input.size());
    std::abort();
}

std::optional<std::int32_t> TryConvert(std::string_view text, std::string* message = nullptr)
{
    try {
        return TextToInteger(text);
    } catch (const EConvertError& e) {
        if (message)
            *message = e.Message();
        return std::nullopt;
    }
}

bool AllOf(std::string_view text, bool (*accept)(char))
{
    for (char c : text)
        if (!accept(c))
            return false;
    return true;
}
bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

void CheckTextToInteger(std::string_view text)
{
    std::string message;
    const std::optional<std::int32_t> value = TryConvert(text, &message);
    if (!value)
        Require(message == "'" + std::string(text) + "' is not a valid integer value", "message quotes the input", text);

    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);

    // Decimal: from_chars takes an optional "-" and digits; this rule also takes one leading "+".
    std::string_view number = rest;
    const bool plus = !number.empty() && number.front() == '+';
    if (plus)
        number.remove_prefix(1);
    std::string_view digits = number;
    if (!plus && !digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    if (!digits.empty() && AllOf(digits, IsDecimalDigit)) {
        std::int32_t expected = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), expected);
        if (error == std::errc{} && end == number.data() + number.size())
            Require(value && *value == expected, "decimal agrees with from_chars", text);
        else
            Require(!value, "decimal out of range is rejected", text);
        return;
    }
    if (!value)
        return;

    // Anything else accepted must be a hex prefix and hex digits.
    std::size_t prefix = 0;
    if (!rest.empty() && (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X'))
        prefix = 1;
    else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        prefix = 2;
    Require(prefix > 0, "accepted text is decimal or hex", text);
    const std::string_view hex = rest.substr(prefix);
    Require(!hex.empty() && AllOf(hex, IsHexDigit), "hex digits only", text);
    std::uint64_t pattern = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), pattern, 16);
    Require(error == std::errc{} && end == hex.data() + hex.size() && pattern <= 0xFFFFFFFFu, "hex fits 32 bits", text);
    Require(static_cast<std::uint32_t>(*value) == pattern, "hex bit pattern", text);
}

void CheckCompute(std::string_view text)
{
    std::array<std::string, 4> inputs;
    std::string_view rest = text;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::size_t cut = i + 1 < inputs.size() ? rest.find('\n') : std::string_view::npos;
        inputs[i] = std::string(rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
    }

    std::optional<std::size_t> firstBad;
    std::array<int, 4> digits{};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const auto value = TryConvert(inputs[i]);
        if (!value && !firstBad)
            firstBad = i;
        digits[i] = value && *value != 0 ? 1 : 0;
    }

    try {
        TSignalTexts in;
        for (std::size_t i = 0; i < inputs.size(); ++i)
            in[kInputs[i]] = inputs[i];
        const TSignalTexts out = ComputeSignalTexts(in);
        Require(!firstBad, "success only when all four convert", text);
        const int x = digits[0] + 2 * digits[2], y = digits[1] + 2 * digits[3], sum = x + y;
        const auto bit = [](int v, int b) { return std::string((v >> b) & 1 ? "1" : "0"); };
        const std::string carry = digits[0] && digits[1] ? "1" : "0";
        Require(out[TSignal::P1] == carry && out[TSignal::S1] == bit(sum, 0) && out[TSignal::S2] == bit(sum, 1) &&
                    out[TSignal::P2] == bit(sum, 2),
                "binary addition", text);
    } catch (const EInputError& e) {
        Require(firstBad.has_value(), "failure only when a text does not convert", text);
        Require(e.Message() == "'" + inputs[*firstBad] + "' is not a valid integer value", "first failure named", text);
        Require(e.Signal() == kInputs[*firstBad], "the failing input named", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckTextToInteger(text);
    CheckCompute(text);
    return 0;
}
