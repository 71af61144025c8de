/*
 * Times a list of cases in shuffled rounds and turns the samples into medians and quartiles, per
 * case and per ratio. Repetition counts are settled first, then warm-up and counted rounds run,
 * and the statistics come last. Samples are stored by case and round, which lets a ratio divide
 * two times from the same round.
 */
#include "bench/Rounds.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

namespace bench {

namespace {

// One run first, untimed, so neither side of a ratio pays for the caches
// the case before it left.
double SecondsPerRun(const Case& c, int reps) {
    c.run(1);
    const auto start = std::chrono::steady_clock::now();
    c.run(reps);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count() / reps;
}

// Interpolates between neighbours in a sorted list that must not be empty, as size() - 1 would
// wrap. For 10, 20, 30, 40 and q = 0.25 the position is 0.75, giving 10 * 0.25 + 20 * 0.75 = 17.5.
double Quantile(const std::vector<double>& sorted, double q) {
    const double at = q * static_cast<double>(sorted.size() - 1);
    const size_t i = static_cast<size_t>(at);
    if (i + 1 >= sorted.size()) return sorted.back();
    const double f = at - static_cast<double>(i);
    return sorted[i] * (1 - f) + sorted[i + 1] * f;
}

}  // namespace

// Taken by value because sorting would otherwise reorder the caller's samples.
Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    return Spread{Quantile(values, 0.5), Quantile(values, 0.25), Quantile(values, 0.75)};
}

RoundsResult RunRounds(const std::vector<Case>& cases, const std::vector<Ratio>& ratios, const RoundsOptions& options) {
    RoundsResult result;
    if (cases.empty()) return result;

    // Repetitions per sample: doubled until a sample is long enough for the clock.
    std::vector<int> reps(cases.size(), 1);
    // The time per run is multiplied back to the length of the sample. At 30 us per run and a 400
    // us target, 8 runs are too short and 16 are enough. The cap of 1 << 20 ends the doubling for
    // a case too quick to measure.
    for (size_t i = 0; i < cases.size(); ++i)
        while (reps[i] < (1 << 20) && SecondsPerRun(cases[i], reps[i]) * reps[i] < options.sampleSeconds) reps[i] *= 2;

    std::mt19937 random(options.seed);
    std::vector<size_t> order(cases.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::vector<std::vector<double>> times(cases.size());
    std::vector<double> round(cases.size());
    for (int r = 0; r < options.warmup + options.rounds; ++r) {
        std::shuffle(order.begin(), order.end(), random);
        // The order is shuffled, but each time is stored under its case's own index.
        for (size_t i : order) round[i] = SecondsPerRun(cases[i], reps[i]);
        if (r < options.warmup) continue;
        for (size_t i = 0; i < cases.size(); ++i) times[i].push_back(round[i]);
    }

    auto index = [&](const std::string& name) {
        for (size_t i = 0; i < cases.size(); ++i)
            if (cases[i].name == name) return static_cast<int>(i);
        return -1;
    };
    for (size_t i = 0; i < cases.size(); ++i) result.seconds[cases[i].name] = SpreadOf(times[i]);
    for (const Ratio& ratio : ratios) {
        const int a = index(ratio.over), b = index(ratio.under);
        if (a < 0 || b < 0) continue;
        std::vector<double> perRound;
        // Entry r of both lists comes from the same round, so a slowdown that hits both sides
        // largely cancels out.
        for (size_t r = 0; r < times[static_cast<size_t>(a)].size(); ++r)
            perRound.push_back(times[static_cast<size_t>(a)][r] / times[static_cast<size_t>(b)][r]);
        result.ratios.emplace_back(ratio, SpreadOf(std::move(perRound)));
    }
    return result;
}

std::string FormatRatios(const RoundsResult& result, int rounds) {
    std::string text;
    char line[256];
    std::snprintf(line, sizeof line, "%-44s %7s   %-15s  %s\n", "ratio (median of per-round ratios)", "median",
                  "middle half", "goal");
    text += line;
    for (const auto& [ratio, spread] : result.ratios) {
        char goal[64] = "for reference";
        // A median equal to the goal counts as met. The bounded snprintf calls cut an overlong
        // name instead of overrunning the buffer.
        if (ratio.goal > 0)
            std::snprintf(goal, sizeof goal, "at most %.2f%s", ratio.goal, spread.median <= ratio.goal ? "" : "  MISSED");
        char range[64];
        std::snprintf(range, sizeof range, "%.3f - %.3f", spread.low, spread.high);
        std::snprintf(line, sizeof line, "%-44s %7.3fx  %-15s  %s\n", ratio.what.c_str(), spread.median, range, goal);
        text += line;
    }
    std::snprintf(line, sizeof line, "(%d rounds, cases in random order each round)\n", rounds);
    text += line;
    return text;
}

}  // namespace bench
