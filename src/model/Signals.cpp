#include "model/Signals.h"

#include "model/Adder.h"

std::string_view SignalName(TSignal signal) noexcept
{
    static constexpr std::array<std::string_view, kSignalCount> names{"X1", "Y1", "X2", "Y2", "P1", "S1", "S2", "P2"};
    return names[std::size_t(signal)];
}

TSignalTexts ComputeSignalTexts(const TSignalTexts& inputs)
{
    using S = TSignal;
    const std::array<std::string, 5> out = ComputeAdderTexts({inputs[S::X1], inputs[S::Y1], inputs[S::X2], inputs[S::Y2]});
    TSignalTexts results;
    results[S::P1] = out[0];
    results[S::S1] = out[2];
    results[S::S2] = out[3];
    results[S::P2] = out[4];
    return results;
}
