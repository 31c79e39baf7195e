// Times TextToInteger against std::from_chars on the same texts, in one run, and prints the ratio.
#include "model/TextToInteger.h"

#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::vector<std::string_view> kDecimalMix = {
    "0", "1", "-1", "7", "2147483647", "-2147483648", "42", "-305", "10", "65535", "999999", "-7",
};

// Hex texts with their prefix; from_chars reads them at base 16 from just after the prefix.
const std::vector<std::string_view> kHexSet = {
    "$A", "0x1F", "$FFFFFFFF", "x7fffffff", "$0", "0XDEADBEEF", "$10", "0xff",
};

std::size_t PrefixLength(std::string_view text) { return text.front() == '0' ? 2 : 1; }

void BM_TextToInteger_Decimal(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::string_view text : kDecimalMix)
            benchmark::DoNotOptimize(TextToInteger(text));
    }
    state.counters["texts"] = static_cast<double>(kDecimalMix.size());
}

void BM_FromChars_Decimal(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::string_view text : kDecimalMix) {
            std::int32_t value = 0;
            benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    }
    state.counters["texts"] = static_cast<double>(kDecimalMix.size());
}

// from_chars behind an out-of-line call that demands the whole text, as TextToInteger is: the
// figure that separates the cost of the call from the cost of the loop.
[[gnu::noinline]] std::int32_t FromCharsWholeText(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("not an integer");
    return value;
}

void BM_FromCharsCall_Decimal(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::string_view text : kDecimalMix)
            benchmark::DoNotOptimize(FromCharsWholeText(text));
    }
    state.counters["texts"] = static_cast<double>(kDecimalMix.size());
}

void BM_TextToInteger_Hex(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::string_view text : kHexSet)
            benchmark::DoNotOptimize(TextToInteger(text));
    }
    state.counters["texts"] = static_cast<double>(kHexSet.size());
}

void BM_FromChars_Hex(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::string_view text : kHexSet) {
            std::uint32_t value = 0;
            const char* first = text.data() + PrefixLength(text);
            benchmark::DoNotOptimize(std::from_chars(first, text.data() + text.size(), value, 16));
            benchmark::DoNotOptimize(value);
        }
    }
    state.counters["texts"] = static_cast<double>(kHexSet.size());
}

BENCHMARK(BM_TextToInteger_Decimal);
BENCHMARK(BM_FromChars_Decimal);
BENCHMARK(BM_FromCharsCall_Decimal);
BENCHMARK(BM_TextToInteger_Hex);
BENCHMARK(BM_FromChars_Hex);

// The best time per text of a benchmark, in nanoseconds (the default unit), or 0.
double NsPerText(const BestRunReporter& r, const std::string& name)
{
    const double texts = r.Counter(name, "texts");
    return texts > 0 ? r.Time(name) / texts : 0;
}

void PrintRatio(const BestRunReporter& r, const char* label, const std::string& ours, const std::string& theirs)
{
    const double a = NsPerText(r, ours), b = NsPerText(r, theirs);
    if (a <= 0 || b <= 0)
        return;
    std::printf("%-30s TextToInteger %6.2f ns/text, %6.2f ns/text, ratio %.3f\n", label, a, b, a / b);
}

} // namespace

int main(int argc, char** argv)
{
    // Twenty repetitions of each benchmark, interleaved, so a burst of load on the machine hits all
    // of them alike instead of one.
    BestRunReporter reporter;
    if (const int code = RunBenchmarks(argc, argv,
                                       {"--benchmark_enable_random_interleaving=true", "--benchmark_repetitions=20",
                                        "--benchmark_min_time=0.05"},
                                       reporter))
        return code;
    PrintRatio(reporter, "decimal mix, from_chars:", "BM_TextToInteger_Decimal", "BM_FromChars_Decimal");
    PrintRatio(reporter, "decimal mix, from_chars call:", "BM_TextToInteger_Decimal", "BM_FromCharsCall_Decimal");
    PrintRatio(reporter, "hex set, from_chars:", "BM_TextToInteger_Hex", "BM_FromChars_Hex");
    return 0;
}
