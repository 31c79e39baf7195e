#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/ConvertError.h"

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

// The failure of one input's text: the EConvertError of its text, byte for byte, and which input
// held it.
class EInputError : public EConvertError {
public:
    EInputError(TSignal signal, const EConvertError& error) : EConvertError(error), signal_(signal) {}
    TSignal Signal() const noexcept { return signal_; }

private:
    TSignal signal_;
};

// The Compute operation. Converts the texts of X1, Y1, X2, Y2 with TextToInteger, in that order; the
// first that is no integer throws its EInputError, and the later texts are not examined. Each integer
// becomes a digit (0 is 0, any other value, negative ones too, is 1), the adder is evaluated, and the
// "0" or "1" texts of P1, S1, S2 and P2 come back. The input signals' texts come back empty.
TSignalTexts ComputeSignalTexts(const TSignalTexts& inputs);
