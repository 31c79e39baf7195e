#include "model/Adder.h"

#include "model/TextToInteger.h"

TAdderResult EvaluateAdder(const TAdderDigits& digits) noexcept
{
    const bool X1 = digits.X1, Y1 = digits.Y1, X2 = digits.X2, Y2 = digits.Y2;
    TAdderResult r{};
    // The gates in the order the drawing wires them; each line is one drawn formula.
    r.P1 = X1 && Y1;
    r.S1 = (X1 || Y1) && !(X1 && Y1);
    r.P2 = (X2 && Y2) || (X2 && r.P1) || (Y2 && r.P1);
    r.S2 = (X2 || Y2 || r.P1) && (!r.P2 || (X2 && Y2 && r.P1));
    return r;
}

std::array<std::string, 5> ComputeAdderTexts(const std::array<std::string, 4>& inputs)
{
    // Statements in sequence, so X1 is converted (and may fail) before Y1 is looked at, and so on.
    const bool X1 = TextToInteger(inputs[0]) != 0;
    const bool Y1 = TextToInteger(inputs[1]) != 0;
    const bool X2 = TextToInteger(inputs[2]) != 0;
    const bool Y2 = TextToInteger(inputs[3]) != 0;

    const TAdderResult r = EvaluateAdder({X1, Y1, X2, Y2});
    const auto text = [](bool digit) { return std::string(digit ? "1" : "0"); };
    return {text(r.P1), text(r.P1), text(r.S1), text(r.S2), text(r.P2)};
}
