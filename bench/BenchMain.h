#pragma once

#include <benchmark/benchmark.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

// Shows the usual table and keeps, for each benchmark ("BM_Name" or "BM_Name/arg"), the best time
// of its repetitions and the counters of that run. The machine is shared, so the fastest of several
// repetitions is the figure least bent by other load.
class BestRunReporter : public benchmark::ConsoleReporter {
public:
    struct Best {
        double time = 0; // in the benchmark's own time unit
        std::map<std::string, double> counters;
    };
    std::map<std::string, Best> best;

    // The best time of name, or 0 when it did not run.
    double Time(const std::string& name) const
    {
        const auto it = best.find(name);
        return it == best.end() ? 0 : it->second.time;
    }
    // A counter of name's best run, or 0.
    double Counter(const std::string& name, const std::string& counter) const
    {
        const auto it = best.find(name);
        if (it == best.end())
            return 0;
        const auto c = it->second.counters.find(counter);
        return c == it->second.counters.end() ? 0 : c->second;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            const double time = run.GetAdjustedRealTime();
            auto [it, fresh] = best.try_emplace(name);
            if (fresh || time < it->second.time) {
                it->second.time = time;
                it->second.counters.clear();
                for (const auto& [key, counter] : run.counters)
                    it->second.counters[key] = counter.value;
            }
        }
    }
};

// Runs the benchmarks that the command line selects, with defaults for the flags (random
// interleaving, repetitions, minimum time) that flags given on the command line override.
// Returns the exit code for main().
inline int RunBenchmarks(int argc, char** argv, std::vector<std::string> defaults, BestRunReporter& reporter)
{
    std::vector<char*> args{argv[0]};
    for (std::string& flag : defaults)
        args.push_back(flag.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
