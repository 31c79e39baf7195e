#pragma once

#include <array>
#include <string>

// The four input digits of the two-digit adder: X1, Y1 are the first (low) digits of the numbers
// X and Y, X2, Y2 their second digits. true stands for 1.
struct TAdderDigits {
    bool X1, Y1, X2, Y2;
};

// The adder's result digits: P1 is the carry out of the first digit, S1 the first digit of the sum,
// P2 the carry out of the second digit and S2 the second digit of the sum. Read as binary,
// P2 S2 S1 is X2 X1 + Y2 Y1.
struct TAdderResult {
    bool P1, S1, P2, S2;
};

// Evaluates the gate network that the window draws: a half adder for the first digit and a full
// adder for the second, fed with the carry P1. Pure; cannot fail.
TAdderResult EvaluateAdder(const TAdderDigits& digits) noexcept;

// The Compute operation. Converts the texts of X1, Y1, X2, Y2 (in that order) with TextToInteger;
// the first text that fails throws its EConvertError and the later texts are not examined. Each
// integer becomes a digit (0 is 0, any other value, negative ones too, is 1), the adder is
// evaluated, and the result digits come back as "0"/"1" texts in the order P1, P1, S1, S2, P2.
std::array<std::string, 5> ComputeAdderTexts(const std::array<std::string, 4>& inputs);
