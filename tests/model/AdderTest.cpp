#include "model/Adder.h"
#include "model/Signals.h"
#include "model/TextToInteger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace {

using Inputs = std::array<std::string, 4>;
using Outputs = std::array<std::string, 5>;

// All 16 digit combinations against ordinary binary addition: X2X1 + Y2Y1 = P2 S2 S1.
TEST(EvaluateAdder, MatchesBinaryAdditionForAllDigits)
{
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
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

TEST(ComputeAdderTexts, AllCombinationsAsTexts)
{
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            const auto bit = [](int v, int b) { return std::string((v >> b) & 1 ? "1" : "0"); };
            const int sum = x + y;
            const std::string carry1 = ((x & 1) && (y & 1)) ? "1" : "0";
            const Outputs expected{carry1, carry1, bit(sum, 0), bit(sum, 1), bit(sum, 2)};
            EXPECT_EQ(ComputeAdderTexts({bit(x, 0), bit(y, 0), bit(x, 1), bit(y, 1)}), expected)
                << x << " + " << y;
        }
    }
}

// The same by signal: X2X1 + Y2Y1 = P2 S2 S1, and P1 the carry of the low digits.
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
            EXPECT_EQ(out[TSignal::P1], bit((x & 1) + (y & 1), 1));
            EXPECT_EQ(out[TSignal::X1], ""); // inputs are not echoed
        }
    }
}

// X1, Y1, X2, Y2 are converted in that order whatever order the caller filled them in.
TEST(ComputeSignalTexts, NamesTheFirstBadTextInSignalOrder)
{
    TSignalTexts in;
    in[TSignal::Y2] = "d";
    in[TSignal::X2] = "c";
    in[TSignal::Y1] = "b";
    in[TSignal::X1] = "1";
    try {
        ComputeSignalTexts(in);
        ADD_FAILURE() << "no failure";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'b' is not a valid integer value");
    }
}

// Every signal is named in Latin letters and digits only, and no two alike.
TEST(SignalName, LatinAndDistinct)
{
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        const std::string_view name = SignalName(TSignal(i));
        EXPECT_EQ(name.size(), 2u);
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }));
        names.insert(name);
    }
    EXPECT_EQ(names.size(), kSignalCount);
}

struct Case {
    const char* reason;
    Inputs inputs;
    Outputs outputs; // P1, P1, S1, S2, P2
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.reason; }

class ComputeAdderTextsCases : public ::testing::TestWithParam<Case> {};

TEST_P(ComputeAdderTextsCases, GivesTexts)
{
    EXPECT_EQ(ComputeAdderTexts(GetParam().inputs), GetParam().outputs);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ComputeAdderTextsCases, ::testing::Values(
    Case{"one_plus_one", {"1", "1", "0", "0"}, {"1", "1", "0", "1", "0"}},
    Case{"three_plus_three", {"1", "1", "1", "1"}, {"1", "1", "0", "1", "1"}},
    Case{"three_plus_two", {"1", "0", "1", "1"}, {"0", "0", "1", "0", "1"}},
    Case{"all_zero", {"0", "0", "0", "0"}, {"0", "0", "0", "0", "0"}},
    Case{"nonzero_values_count_as_one", {"5", "-1", "+7", "$A"}, {"1", "1", "0", "1", "1"}},
    Case{"int_extremes_count_as_one", {"2147483647", "-2147483648", "$FFFFFFFF", "x1"}, {"1", "1", "0", "1", "1"}},
    Case{"zero_spellings_count_as_zero", {"00", "-0", "$0", "0x0"}, {"0", "0", "0", "0", "0"}},
    Case{"leading_space_accepted", {" 1", "0", "0", " 0"}, {"0", "0", "1", "0", "0"}}),
    [](const auto& row) { return std::string(row.param.reason); });

struct Failure {
    const char* reason;
    Inputs inputs;
    std::string message;
};

std::ostream& operator<<(std::ostream& os, const Failure& c) { return os << c.reason; }

class ComputeAdderTextsFailures : public ::testing::TestWithParam<Failure> {};

TEST_P(ComputeAdderTextsFailures, NamesFirstBadText)
{
    try {
        ComputeAdderTexts(GetParam().inputs);
        ADD_FAILURE() << "no failure";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, ComputeAdderTextsFailures, ::testing::Values(
    Failure{"first_failure_wins", {"abc", "1", "?", "1"}, "'abc' is not a valid integer value"},
    Failure{"x1_before_y1", {"a", "b", "c", "d"}, "'a' is not a valid integer value"},
    Failure{"y1_before_x2", {"1", "b", "c", "d"}, "'b' is not a valid integer value"},
    Failure{"y1_before_y2", {"1", "b", "0", "d"}, "'b' is not a valid integer value"},
    Failure{"all_empty_names_x1", {"", "", "", ""}, "'' is not a valid integer value"},
    Failure{"y1_after_good_x1", {"1", "1 ", "0", "0"}, "'1 ' is not a valid integer value"},
    Failure{"y2_last", {"1", "1", "1", "1.0"}, "'1.0' is not a valid integer value"},
    Failure{"x2_before_y2", {"0", "0", "-", "$"}, "'-' is not a valid integer value"}),
    [](const auto& row) { return std::string(row.param.reason); });

} // namespace
