/*
 * Checks a two-digit binary adder at two levels: EvaluateAdder on boolean digits, and
 * ComputeSignalTexts on texts keyed by signal, which either gives result texts or throws
 * EInputError. Loops compare all 16 digit pairs with integer addition, and two tables add the
 * spellings of numbers and the choice of which bad input is reported. ByInput and Results convert
 * between the tables' plain arrays and signal-keyed texts, so a row is only right if it keeps the
 * order of those arrays.
 */
#include "model/Adder.h"
#include "model/Signals.h"
#include "model/TextToInteger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace {

using Inputs = std::array<std::string, 4>;   // X1, Y1, X2, Y2
using Outputs = std::array<std::string, 4>;  // P1, S1, S2, P2

// The order must match that of Inputs, because ByInput pairs the two by index. Swapping two
// entries would feed texts to the wrong signals.
constexpr std::array<TSignal, 4> kInputs{TSignal::X1, TSignal::Y1, TSignal::X2, TSignal::Y2};

TSignalTexts ByInput(const Inputs& inputs)
{
    TSignalTexts texts;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        texts[kInputs[i]] = inputs[i];
    return texts;
}

// Lists the outputs in the order of Outputs, so that one array comparison covers all four and a
// failing row shows them together.
Outputs Results(const TSignalTexts& texts)
{
    return {texts[TSignal::P1], texts[TSignal::S1], texts[TSignal::S2], texts[TSignal::P2]};
}

// All 16 digit combinations against ordinary binary addition: X2X1 + Y2Y1 = P2 S2 S1.
TEST(EvaluateAdder, MatchesBinaryAdditionForAllDigits)
{
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            // The low digits of both numbers come first, then the high ones. For x = 1 and y = 3
            // this is {true, true, false, true}; the sum is 4, binary 100, so P2 is set, S2 and S1
            // are clear, and P1 is set by 1 + 1 in the low digits.
            const TAdderDigits d{(x & 1) != 0, (y & 1) != 0, (x & 2) != 0, (y & 2) != 0};
            const TAdderResult r = EvaluateAdder(d);
            const int sum = x + y;
            SCOPED_TRACE(testing::Message() << x << " + " << y);
            EXPECT_EQ(r.S1, (sum & 1) != 0);
            EXPECT_EQ(r.S2, (sum & 2) != 0);
            EXPECT_EQ(r.P2, (sum & 4) != 0);
            EXPECT_EQ(r.P1, ((x & 1) + (y & 1)) > 1); // the carry out of the first digit
        }
    }
}

// X2X1 + Y2Y1 = P2 S2 S1, and P1 the carry of the low digits.
TEST(ComputeSignalTexts, AllCombinationsByBinaryAddition)
{
    const auto bit = [](int v, int b) { return std::string((v >> b) & 1 ? "1" : "0"); };
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            TSignalTexts in;
            in[TSignal::X1] = bit(x, 0);
            in[TSignal::X2] = bit(x, 1);
            in[TSignal::Y1] = bit(y, 0);
            in[TSignal::Y2] = bit(y, 1);
            const TSignalTexts out = ComputeSignalTexts(in);
            SCOPED_TRACE(testing::Message() << x << " + " << y);
            EXPECT_EQ(out[TSignal::S1], bit(x + y, 0));
            EXPECT_EQ(out[TSignal::S2], bit(x + y, 1));
            EXPECT_EQ(out[TSignal::P2], bit(x + y, 2));
            // The low digits add up to 2 at most, so bit 1 of their sum is the carry: 1 + 1 = 2,
            // binary 10, gives "1", while 1 + 0 gives "0".
            EXPECT_EQ(out[TSignal::P1], bit((x & 1) + (y & 1), 1));
            EXPECT_EQ(out[TSignal::X1], ""); // inputs are not echoed
        }
    }
}

// X1, Y1, X2, Y2 are converted in that order whatever order the caller filled them in.
TEST(ComputeSignalTexts, NamesTheFirstBadTextInSignalOrder)
{
    // Filled in backwards, with three bad texts and a good X1, so that neither the order of
    // filling nor a mere report of X1 can give the expected Y1.
    TSignalTexts in;
    in[TSignal::Y2] = "d";
    in[TSignal::X2] = "c";
    in[TSignal::Y1] = "b";
    in[TSignal::X1] = "1";
    try {
        ComputeSignalTexts(in);
        // Reached only when nothing was thrown. Without it, a call that accepts the bad text would
        // let the test pass with no check made.
        ADD_FAILURE() << "no failure";
    } catch (const EInputError& e) {
        EXPECT_EQ(e.Message(), "'b' is not a valid integer value");
        EXPECT_EQ(e.Signal(), TSignal::Y1);
    }
}

// Every signal is named in Latin letters and digits only, and no two alike.
TEST(SignalName, LatinAndDistinct)
{
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        // The cast relies on the signals being numbered from 0 up to kSignalCount - 1 without
        // gaps.
        const std::string_view name = SignalName(TSignal(i));
        EXPECT_EQ(name.size(), 2u);
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }));
        names.insert(name);
    }
    // A set drops duplicates, so two signals with the same name would leave it smaller than
    // kSignalCount.
    EXPECT_EQ(names.size(), kSignalCount);
}

// The reason doubles as the test's name, so it must be unique in its table and hold only letters,
// digits and underscores, as GoogleTest requires of parameter names.
struct Case {
    const char* reason;
    Inputs inputs;
    Outputs outputs;
};

// GoogleTest prints a failing parameter through this operator; without it, the struct would be
// shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.reason; }

class ComputeSignalTextsCases : public ::testing::TestWithParam<Case> {};

TEST_P(ComputeSignalTextsCases, GivesTexts)
{
    EXPECT_EQ(Results(ComputeSignalTexts(ByInput(GetParam().inputs))), GetParam().outputs);
}

// Any nonzero value counts as the digit 1. In nonzero_values_count_as_one, 5, -1, 7 and hex A make
// all four digits 1, so 3 + 3 = 6, binary 110: P2 and S2 are "1", S1 is "0", and the low carry P1
// is "1".
INSTANTIATE_TEST_SUITE_P(Inputs, ComputeSignalTextsCases, ::testing::Values(
    Case{"one_plus_one", {"1", "1", "0", "0"}, {"1", "0", "1", "0"}},
    Case{"three_plus_three", {"1", "1", "1", "1"}, {"1", "0", "1", "1"}},
    Case{"three_plus_two", {"1", "0", "1", "1"}, {"0", "1", "0", "1"}},
    Case{"all_zero", {"0", "0", "0", "0"}, {"0", "0", "0", "0"}},
    Case{"nonzero_values_count_as_one", {"5", "-1", "+7", "$A"}, {"1", "0", "1", "1"}},
    Case{"int_extremes_count_as_one", {"2147483647", "-2147483648", "$FFFFFFFF", "x1"}, {"1", "0", "1", "1"}},
    Case{"zero_spellings_count_as_zero", {"00", "-0", "$0", "0x0"}, {"0", "0", "0", "0"}},
    Case{"leading_space_accepted", {" 1", "0", "0", " 0"}, {"0", "1", "0", "0"}}),
    [](const auto& row) { return std::string(row.param.reason); });

struct Failure {
    const char* reason;
    Inputs inputs;
    std::string message;
    TSignal input; // the one that held the text
};

std::ostream& operator<<(std::ostream& os, const Failure& c) { return os << c.reason; }

class ComputeSignalTextsFailures : public ::testing::TestWithParam<Failure> {};

TEST_P(ComputeSignalTextsFailures, NamesFirstBadText)
{
    try {
        ComputeSignalTexts(ByInput(GetParam().inputs));
        ADD_FAILURE() << "no failure";
    } catch (const EInputError& e) {
        EXPECT_EQ(e.Message(), GetParam().message);
        // The message alone can't tell which input failed when several hold the same text. With
        // all four empty it reads the same for each, and only the signal shows that X1 was
        // reported.
        EXPECT_EQ(e.Signal(), GetParam().input);
    }
}

// Most rows hold more than one bad text, to fix the order of checking. A trailing space is enough
// to fail, as in "1 " for Y1, although a leading one is accepted in the table above.
INSTANTIATE_TEST_SUITE_P(Inputs, ComputeSignalTextsFailures, ::testing::Values(
    Failure{"first_failure_wins", {"abc", "1", "?", "1"}, "'abc' is not a valid integer value", TSignal::X1},
    Failure{"x1_before_y1", {"a", "b", "c", "d"}, "'a' is not a valid integer value", TSignal::X1},
    Failure{"y1_before_x2", {"1", "b", "c", "d"}, "'b' is not a valid integer value", TSignal::Y1},
    Failure{"y1_before_y2", {"1", "b", "0", "d"}, "'b' is not a valid integer value", TSignal::Y1},
    Failure{"all_empty_names_x1", {"", "", "", ""}, "'' is not a valid integer value", TSignal::X1},
    Failure{"y1_after_good_x1", {"1", "1 ", "0", "0"}, "'1 ' is not a valid integer value", TSignal::Y1},
    Failure{"y2_last", {"1", "1", "1", "1.0"}, "'1.0' is not a valid integer value", TSignal::Y2},
    Failure{"x2_before_y2", {"0", "0", "-", "$"}, "'-' is not a valid integer value", TSignal::X2}),
    [](const auto& row) { return std::string(row.param.reason); });

} // namespace
