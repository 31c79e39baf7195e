#pragma once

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
