/*
 * Turns four input texts into digits, runs them through EvaluateAdder and writes its outputs back
 * as texts; a failed conversion leaves as an EInputError naming its input.
 */
#include "model/Signals.h"

#include "model/Adder.h"
#include "model/TextToInteger.h"

std::string_view SignalName(TSignal signal) noexcept
{
    // Indexed by the enum's value, so the order must follow TSignal, where S2 stands before P2.
    static constexpr std::array<std::string_view, kSignalCount> names{"X1", "Y1", "X2", "Y2", "P1", "S1", "S2", "P2"};
    return names[std::size_t(signal)];
}

TSignalTexts ComputeSignalTexts(const TSignalTexts& inputs)
{
    using S = TSignal;
    // One input after the other, so that X1 is converted (and may fail) before Y1 is looked at.
    const auto digit = [&inputs](TSignal input) {
        try {
            return TextToInteger(inputs[input]) != 0;
        } catch (const EConvertError& error) {
            // Adds the signal, which TextToInteger is not told.
            throw EInputError(input, error);
        }
    };
    const bool x1 = digit(S::X1);
    const bool y1 = digit(S::Y1);
    const bool x2 = digit(S::X2);
    const bool y2 = digit(S::Y2);
    const TAdderResult r = EvaluateAdder({x1, y1, x2, y2});
    const auto text = [](bool value) { return std::string(value ? "1" : "0"); };
    TSignalTexts results;
    results[S::P1] = text(r.P1);
    results[S::S1] = text(r.S1);
    results[S::S2] = text(r.S2);
    results[S::P2] = text(r.P2);
    return results;
}
