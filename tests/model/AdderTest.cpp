#include "model/Adder.h"
#include "model/TextToInteger.h"

#include <gtest/gtest.h>

#include <array>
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
