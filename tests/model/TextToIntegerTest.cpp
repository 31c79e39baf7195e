/*
 * Pins down which texts TextToInteger accepts, the 32-bit value each gives, and the EConvertError
 * thrown for the others. One table holds accepted texts and one rejected texts, and each drives a
 * parameterised test that runs once per row. The last tests look at the error's message by itself
 * and through std::exception, and print integers to text and read them back. Together the tables
 * describe the syntax: leading spaces, then either decimal digits with an optional sign, or hex
 * digits after a prefix and with no sign.
 */
#include "model/TextToInteger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

struct Accepted {
    const char* reason;
    std::string text;
    std::int32_t value;
};

std::ostream& operator<<(std::ostream& os, const Accepted& c) { return os << c.reason; }

class TextToIntegerAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(TextToIntegerAccepts, ReturnsValue)
{
    EXPECT_EQ(TextToInteger(GetParam().text), GetParam().value) << '\'' << GetParam().text << '\'';
}

// The negative range reaches one further than the positive: "-2147483648" is accepted, but
// "2147483648" is rejected. The sign therefore has to count in the range check.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Hex digits give a bit pattern, not a magnitude, so $FFFFFFFF is -1 and $80000000 is kMin.
// Leading zeros don't count towards the limit of eight hex digits: $000000001 has nine digits but
// only one that matters.
INSTANTIATE_TEST_SUITE_P(Texts, TextToIntegerAccepts, ::testing::Values(
    Accepted{"one", "1", 1},
    Accepted{"five", "5", 5},
    Accepted{"seven", "7", 7},
    Accepted{"minus_one", "-1", -1},
    Accepted{"plus_sign", "+7", 7},
    Accepted{"dollar_hex", "$A", 10},
    Accepted{"dollar_hex_two_digits", "$1F", 31},
    Accepted{"x_hex", "x1", 1},
    Accepted{"upper_X_hex", "X1f", 31},
    Accepted{"0x_hex", "0x1F", 31},
    Accepted{"0X_hex", "0XfF", 255},
    Accepted{"zero", "0", 0},
    Accepted{"double_zero", "00", 0},
    Accepted{"minus_zero", "-0", 0},
    Accepted{"plus_zero", "+0", 0},
    Accepted{"dollar_zero", "$0", 0},
    Accepted{"0x_zero", "0x0", 0},
    Accepted{"leading_zeros", "007", 7},
    Accepted{"leading_zeros_after_sign", "-007", -7},
    Accepted{"leading_space", " 1", 1},
    Accepted{"many_leading_spaces", "     -12", -12},
    Accepted{"int_max", "2147483647", kMax},
    Accepted{"int_min", "-2147483648", kMin},
    Accepted{"int_max_with_plus", "+2147483647", kMax},
    Accepted{"limit_then_last_digit", "2147483640", 2147483640},
    Accepted{"many_leading_zeros_then_max", "000000000000002147483647", kMax},
    Accepted{"eight_f_is_minus_one", "$FFFFFFFF", -1},
    Accepted{"top_bit_pattern", "$80000000", kMin},
    Accepted{"largest_positive_hex", "0x7FFFFFFF", kMax},
    Accepted{"nine_hex_digits_one_significant", "$000000001", 1},
    Accepted{"many_zeros_before_eight_hex", "0x0000000000000000DEADBEEF", static_cast<std::int32_t>(0xDEADBEEFu)},
    Accepted{"space_before_hex", "  $ff", 255}),
    [](const auto& row) { return std::string(row.param.reason); });

// The text is a std::string and not a C string so that a row can hold a NUL inside it, as
// embedded_nul does with its explicit length of 3.
struct Rejected {
    const char* reason;
    std::string text;
};

std::ostream& operator<<(std::ostream& os, const Rejected& c) { return os << c.reason; }

class TextToIntegerRejects : public ::testing::TestWithParam<Rejected> {};

TEST_P(TextToIntegerRejects, ThrowsWithTextQuoted)
{
    const std::string& text = GetParam().text;
    try {
        // The result is kept so that a wrongly accepted text is reported with the value it gave,
        // which helps to tell a wrapped number from a misread one.
        const std::int32_t value = TextToInteger(text);
        ADD_FAILURE() << "accepted '" << text << "' as " << value;
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
        // The text on its own, and where the message has it.
        EXPECT_EQ(e.Text(), text);
        // Cuts the text back out of the message. For "abc" the message starts with an apostrophe,
        // so the offset has to be 1 and the three characters from there are "abc". For the empty
        // text this compares two empty strings.
        EXPECT_EQ(e.Message().substr(EConvertError::TextOffset(), text.size()), text);
    }
}

// Only the space character is skipped, and only in front: a tab, a newline, or a space after the
// sign fails. The wrapping rows are chosen to look plausible if overflow is missed: 4294967299
// less 2 to the 32nd is 3, and 8589934593 less twice that is 1. Digits outside ASCII are rejected
// as well, and their bytes must come back unchanged in the message.
INSTANTIATE_TEST_SUITE_P(Texts, TextToIntegerRejects, ::testing::Values(
    Rejected{"empty", ""},
    Rejected{"spaces_only", "   "},
    Rejected{"trailing_space", "1 "},
    Rejected{"just_over_max", "2147483648"},
    Rejected{"just_under_min", "-2147483649"},
    Rejected{"over_max_by_last_digit", "2147483649"},
    Rejected{"overflow_caught_before_multiplication", "21474836470"},
    Rejected{"far_too_long", "99999999999999999999999"},
    // Texts whose value a 32-bit accumulator would wrap to a small number, were its step limit wider.
    Rejected{"two_to_the_32", "4294967296"},
    Rejected{"wraps_to_3_past_two_to_the_32", "4294967299"},
    Rejected{"wraps_to_3_negative", "-4294967299"},
    Rejected{"two_to_the_33", "8589934592"},
    Rejected{"wraps_to_1_past_two_to_the_33", "8589934593"},
    Rejected{"nine_significant_hex_digits", "$100000000"},
    Rejected{"many_zeros_then_nine_hex", "0x000000123456789"},
    Rejected{"dollar_alone", "$"},
    Rejected{"x_alone", "x"},
    Rejected{"0x_alone", "0x"},
    Rejected{"minus_alone", "-"},
    Rejected{"plus_alone", "+"},
    Rejected{"hex_after_minus", "-$1"},
    Rejected{"0x_after_plus", "+0x1"},
    Rejected{"x_after_sign", "-x1"},
    Rejected{"space_after_sign", "- 1"},
    Rejected{"two_signs", "--1"},
    Rejected{"decimal_point", "1.0"},
    Rejected{"exponent", "1e0"},
    Rejected{"letters", "abc"},
    Rejected{"question_mark", "?"},
    Rejected{"x_after_second_zero", "00x1"},
    Rejected{"hex_letter_in_decimal", "1A"},
    Rejected{"non_hex_letter_in_hex", "$1G"},
    Rejected{"leading_tab", "\t1"},
    Rejected{"leading_newline", "\n1"},
    Rejected{"trailing_newline", "1\n"},
    Rejected{"embedded_nul", std::string("1\0" "2", 3)},
    Rejected{"fullwidth_digit_one", "\xEF\xBC\x91"},
    Rejected{"arabic_indic_digit", "\xD9\xA1"},
    Rejected{"cyrillic_text_quoted_as_is", "\xD0\xBE\xD0\xB4\xD0\xB8\xD0\xBD"},
    Rejected{"markup_quoted_as_is", "<b>x</b>"},
    Rejected{"invalid_utf8_byte", "\xFF"}),
    [](const auto& row) { return std::string(row.param.reason); });

TEST(EConvertErrorMessage, EmptyTextGivesAdjacentApostrophes)
{
    // The temporary error lives until the end of the full expression, so the pointer from what()
    // is still valid while the texts are compared.
    EXPECT_STREQ(EConvertError("").what(), "'' is not a valid integer value");
}

// A caller that knows only the standard exceptions, as the event loop's guard does, still gets the
// whole message.
TEST(EConvertErrorMessage, ReachesACallerThatCatchesStandardExceptions)
{
    try {
        TextToInteger("nope");
        // Inside the try block this only records a failure and throws nothing by default, so the
        // catch below sees just the conversion error.
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        // Catching by reference keeps the thrown object whole, so what() is the override that
        // gives the full message.
        EXPECT_STREQ(e.what(), "'nope' is not a valid integer value");
    }
}

// Every decimal text from_chars-style parsing would accept (no spaces, no plus) must come back as
// the value it was printed from, across the whole range and around every power of ten.
TEST(TextToIntegerRoundTrip, PrintedIntegersReadBack)
{
    std::int64_t samples[] = {0, 1, 9, 10, 99, 100, kMax, kMin, kMax - 1, kMin + 1};
    for (std::int64_t v : samples)
        EXPECT_EQ(TextToInteger(std::to_string(v)), v);
    // The counter needs 64 bits: the last power tested is 1000000000, and the next multiplication
    // gives 10000000000, which ends the loop but would overflow a 32-bit integer.
    for (std::int64_t p = 1; p <= kMax; p *= 10) {
        // The neighbours of each power are where the number of digits changes, such as 99, 100 and
        // 101, in both signs. Even at the last power, 1000000001 and -1000000001 stay within 32
        // bits, so every sample must be accepted.
        for (std::int64_t v : {p - 1, p, p + 1, -p + 1, -p, -p - 1})
            EXPECT_EQ(TextToInteger(std::to_string(v)), v) << v;
    }
}

} // namespace
