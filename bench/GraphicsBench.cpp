// Our blits and a composed frame against SDL's fast paths and memcpy on the
// same pixels. By default: interleaved rounds and the table of ratios.
// With --benchmark_... arguments: Google Benchmark's absolute times of the
// same cases.
//
//   bench_graphics [--rounds N] [--seed S]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/GraphicsCases.h"

// The exit code is 0 when the goals are met or absolute times were asked for, 1 when set-up fails
// or the pixels differ, 2 for bad arguments and 3 when a median misses its goal.
int main(int argc, char** argv) {
    bench::RoundsOptions options;
    bool absolute = false;
    for (int i = 1; i < argc; ++i) {
        // Without the i + 1 < argc test a trailing --rounds would take its number from beyond the
        // last argument; with it, that case ends in the usage message.
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            options.rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            options.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strncmp(argv[i], "--benchmark", 11) == 0)
            absolute = true;
        else {
            std::fprintf(stderr, "usage: %s [--rounds N] [--seed S] | [--benchmark_...]\n", argv[0]);
            return 2;
        }
    }

    bench::GraphicsCases cases;
    if (!cases.Ok()) {
        std::fprintf(stderr, "%s\n", cases.Error().c_str());
        return 1;
    }
    const std::string differences = cases.CheckSameOutput();
    if (!differences.empty()) {
        std::fprintf(stderr, "ours and the anchors drew different pixels:\n%s", differences.c_str());
        return 1;
    }

    if (absolute) {
        // The lambda copies the case, because the vector returned by Cases() ends with this loop
        // while the benchmarks run after it. The copy still points into the data of cases, which
        // lives until main returns.
        for (const bench::Case& c : cases.Cases())
            benchmark::RegisterBenchmark(c.name.c_str(), [c](benchmark::State& state) {
                for (auto _ : state) c.run(1);
            });
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }

    const bench::RoundsResult result = bench::RunRounds(cases.Cases(), bench::GraphicsCases::Goals(), options);
    std::printf("Same pixels as the anchors: checked.\n\n");
    std::printf("%-28s %10s   %s\n", "case", "median", "middle half");
    for (const auto& [name, spread] : result.seconds)
        std::printf("%-28s %8.2f us   %.2f - %.2f us\n", name.c_str(), spread.median * 1e6, spread.low * 1e6,
                    spread.high * 1e6);
    std::printf("\n%s", bench::FormatRatios(result, options.rounds).c_str());
    bool met = true;
    // A goal of 0 cannot fail the run. Against a goal of 2.5, a median of 2.5 still passes and 2.6
    // makes the exit code 3.
    for (const auto& [ratio, spread] : result.ratios)
        if (ratio.goal > 0 && spread.median > ratio.goal) met = false;
    return met ? 0 : 3;
}
