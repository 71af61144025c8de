#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "HumanPlayer.h"

// Each level played from its start to its exit by the human player, once per
// seed. MOPSEL_HUMAN_SEEDS sets how many seeds (1 to M) each level plays;
// MOPSEL_HUMAN_SEED=S plays seed S alone, to replay a failed run. A level
// keeps the measure when every seed finishes it with no death and the median
// energy at the exit is at least 40.
namespace {

using namespace e2e;

constexpr int kDefaultSeeds = 8;
constexpr float kMedianEnergyAtLeast = 40.0f;

bool (*const kRoads[])(HumanPlayer&, std::string*) = {HumanRoad1, HumanRoad2, HumanRoad3, HumanRoad4,
                                                      HumanRoad5};

struct RunResult {
    bool finished = false;
    bool died = false;
    float energyAtExit = 0.0f;
    std::string why;
};

RunResult PlayOnce(int level, uint32_t seed) {
    RunResult result;
    harness::Options options;
    options.frameSeconds = HumanPlayer::kFrameSeconds;
    harness::Harness h(options);
    if (h.Start() != harness::kRunning) {
        result.why = "the game did not start";
        return result;
    }
    if (!StartAtLevel(h, level)) {
        result.why = "level did not start";
        return result;
    }
    // Each level's seeds are their own: seed S of level 2 is not seed S of level 1.
    HumanPlayer p(h, seed * 7919u + static_cast<uint32_t>(level));
    const bool ok = kRoads[level - 1](p, &result.why);
    result.died = p.GameOver() || p.Energy() <= 0.0f;
    result.finished = ok && p.LevelComplete() && !result.died;
    result.energyAtExit = p.Energy();
    if (!ok && result.why.empty()) result.why = "the road gave up";
    if (ok && !result.finished && result.why.empty()) result.why = "the road ended off the level-complete screen";
    return result;
}

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    const int n = std::atoi(v);
    return n > 0 ? n : fallback;
}

class HumanRoad : public ::testing::TestWithParam<int> {};

TEST_P(HumanRoad, FinishesAtAPersonsPace) {
    const int level = GetParam();
    std::vector<uint32_t> seeds;
    if (const int only = EnvInt("MOPSEL_HUMAN_SEED", 0); only > 0) {
        seeds.push_back(static_cast<uint32_t>(only));
    } else {
        const int count = EnvInt("MOPSEL_HUMAN_SEEDS", kDefaultSeeds);
        for (int s = 1; s <= count; ++s) seeds.push_back(static_cast<uint32_t>(s));
    }
    int finished = 0, deaths = 0;
    std::vector<float> energies;
    std::vector<std::string> failures;
    for (const uint32_t seed : seeds) {
        const RunResult r = PlayOnce(level, seed);
        if (r.died) ++deaths;
        if (r.finished) {
            ++finished;
            energies.push_back(r.energyAtExit);
        } else {
            failures.push_back("seed " + std::to_string(seed) + (r.died ? " died: " : ": ") + r.why);
        }
    }
    std::sort(energies.begin(), energies.end());
    const float lowest = energies.empty() ? 0.0f : energies.front();
    float median = 0.0f;
    if (!energies.empty()) {
        const size_t n = energies.size();
        median = n % 2 == 1 ? energies[n / 2] : (energies[n / 2 - 1] + energies[n / 2]) / 2.0f;
    }
    std::printf("human road level %d: finished %d of %zu, deaths %d, lowest energy %.0f, median energy %.0f\n",
                level, finished, seeds.size(), deaths, lowest, median);
    for (const std::string& f : failures) std::printf("  level %d %s\n", level, f.c_str());
    std::fflush(stdout);

    EXPECT_EQ(finished, static_cast<int>(seeds.size())) << "level " << level << " runs that did not finish";
    EXPECT_EQ(deaths, 0);
    EXPECT_GE(median, kMedianEnergyAtLeast);
}

INSTANTIATE_TEST_SUITE_P(Levels, HumanRoad, ::testing::Values(1, 2, 3, 4, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// The player's timing is what the runs rest on: the same seed draws the same
// run, and the draws keep to a person's bounds.
TEST(HumanPlayerTiming, ASeedReplaysItsRunExactly) {
    auto trace = [](uint32_t seed) {
        harness::Options options;
        options.frameSeconds = HumanPlayer::kFrameSeconds;
        harness::Harness h(options);
        EXPECT_EQ(h.Start(), harness::kRunning);
        EXPECT_TRUE(StartAtLevel(h, 1));
        HumanPlayer p(h, seed);
        std::vector<long> places;
        for (int i = 0; i < 4; ++i) {
            p.WalkTo(i % 2 == 0 ? 350 : 290);
            places.push_back(p.Hero().left);
            places.push_back(h.PresentCount());
        }
        return places;
    };
    EXPECT_EQ(trace(11), trace(11));
    EXPECT_NE(trace(11), trace(12));
}

TEST(HumanPlayerTiming, ReactionsStopsAndHoldsKeepToAPersonsBounds) {
    harness::Options options;
    options.frameSeconds = HumanPlayer::kFrameSeconds;
    harness::Harness h(options);
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 1));
    HumanPlayer p(h, 5);
    std::set<int> stops;
    int shortest = 1 << 30, longest = 0;
    for (int i = 0; i < 40; ++i) {
        const int target = i % 2 == 0 ? 290 : 350;
        const int before = h.PresentCount();
        ASSERT_TRUE(p.React());
        const int reaction = h.PresentCount() - before;
        shortest = std::min(shortest, reaction);
        longest = std::max(longest, reaction);
        ASSERT_TRUE(p.WalkTo(target));
        const int miss = p.Hero().left - target;
        // A stop is judged as he is drawn: the walk may carry him a pixel on.
        EXPECT_LE(std::abs(miss), HumanPlayer::kAimMiss + 1) << "stop " << i;
        stops.insert(miss);
    }
    EXPECT_GE(shortest, 9);   // 150 ms
    EXPECT_LE(longest, 21);   // 350 ms
    EXPECT_GT(longest, shortest);
    EXPECT_GE(stops.size(), 5u) << "the stops should spread over the miss";
}

}  // namespace
