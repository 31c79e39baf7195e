#include "model/Adder.h"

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
