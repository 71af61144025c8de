#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// Timing that a busy machine cannot skew: every case runs once per round, the
// cases of a round in a fresh random order, and a ratio is taken within each
// round, so the two sides of a ratio always ran moments apart. A ratio's
// figure is the median over the rounds.
namespace bench {

struct Case {
    std::string name;
    std::function<void(int reps)> run;  // does the case's work reps times
};

// over / under, against a goal (0: printed for reference only).
struct Ratio {
    std::string what;
    std::string over;
    std::string under;
    double goal = 0;
};

struct Spread {
    double median = 0;
    double low = 0;   // first quartile
    double high = 0;  // third quartile
};

struct RoundsOptions {
    int rounds = 300;
    int warmup = 30;              // rounds run first and thrown away
    double sampleSeconds = 4e-4;  // each case repeats until one sample takes about this long
    unsigned seed = 1;
};

struct RoundsResult {
    std::vector<std::pair<Ratio, Spread>> ratios;
    std::map<std::string, Spread> seconds;  // per run of each case
};

// Empty ratios or cases give an empty result; a ratio naming an unknown case
// is left out.
RoundsResult RunRounds(const std::vector<Case>& cases, const std::vector<Ratio>& ratios, const RoundsOptions& options);

// The median and quartiles of some values (all zero when there are none).
Spread SpreadOf(std::vector<double> values);

// The ratios as a table, one line each: median, quartiles, goal.
std::string FormatRatios(const RoundsResult& result, int rounds);

}  // namespace bench
