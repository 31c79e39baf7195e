#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The adder's eight signals: the inputs X1, Y1, X2, Y2 and the outputs P1, S1, S2, P2 (see
// TAdderDigits and TAdderResult for their meaning).
enum class TSignal { X1, Y1, X2, Y2, P1, S1, S2, P2 };
inline constexpr std::size_t kSignalCount = 8;

// True for X1, Y1, X2 and Y2.
constexpr bool IsInput(TSignal signal) noexcept { return signal <= TSignal::Y2; }

// The signal's name as the window writes it, in Latin letters: "X1", "P2".
std::string_view SignalName(TSignal signal) noexcept;

// One text per signal.
class TSignalTexts {
public:
    std::string& operator[](TSignal signal) noexcept { return texts_[std::size_t(signal)]; }
    const std::string& operator[](TSignal signal) const noexcept { return texts_[std::size_t(signal)]; }
    friend bool operator==(const TSignalTexts&, const TSignalTexts&) = default;

private:
    std::array<std::string, kSignalCount> texts_;
};

// The Compute operation by signal: converts the texts of X1, Y1, X2, Y2 exactly as ComputeAdderTexts
// does (in that order; the first that is no integer throws its EConvertError) and returns the "0"
// or "1" texts of P1, S1, S2 and P2. The input signals' texts come back empty.
TSignalTexts ComputeSignalTexts(const TSignalTexts& inputs);
