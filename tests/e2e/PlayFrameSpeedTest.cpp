// A play frame costs a few copies of the frame at most (room, objects,
// hero, status bar, the present), and less where little moved: held, in
// every level's first room, to three frame memcpys at the median, each frame
// timed beside a memcpy so the machine's load falls on both alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "LevelPlay.h"

namespace e2e {
namespace {

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

template <class F>
double Seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class PlayFrameSpeed : public RunningGame, public ::testing::WithParamInterface<int> {};

TEST_P(PlayFrameSpeed, UnderThreeFrameMemcpys) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    GTEST_SKIP() << "timings are not meaningful under sanitizers or without optimisation";
#endif
    const int level = GetParam();
    ASSERT_TRUE(StartAtLevel(h, level));
    std::vector<uint16_t> from(640 * 480, 0x5A5A), to(640 * 480);
    std::vector<double> frames, copies, ratios;
    // Walks right and back, so the hero, the objects and the room all draw.
    for (int i = 0; i < 300 && h.State() == StatePlay; ++i) {
        if (i % 100 == 0) h.PressKey(kRight);
        if (i % 100 == 50) {
            h.ReleaseKey(kRight);
            h.PressKey(kLeft);
        }
        if (i % 100 == 99) h.ReleaseKey(kLeft);
        frames.push_back(Seconds([&] { h.Step(); }));
        copies.push_back(Seconds([&] {
            std::memcpy(to.data(), from.data(), to.size() * sizeof(uint16_t));
            asm volatile("" : : : "memory");
        }));
        ratios.push_back(frames.back() / copies.back());
    }
    ASSERT_GE(frames.size(), 200u) << "play ended early";
    const double median = Quantile(frames, 0.5) / Quantile(copies, 0.5);
    const double p99 = Quantile(ratios, 0.99);
    std::printf("play frame level %d: median %.2fx, 99th percentile %.2fx a frame memcpy (%.1f us, memcpy %.1f us)\n",
                level, median, p99, Quantile(frames, 0.5) * 1e6, Quantile(copies, 0.5) * 1e6);
    EXPECT_LT(median, 3.0) << "median play frame " << Quantile(frames, 0.5) * 1e6 << " us, frame memcpy "
                           << Quantile(copies, 0.5) * 1e6 << " us";
    RecordProperty("play_frame_over_memcpy", std::to_string(median));
    RecordProperty("play_frame_p99_over_memcpy", std::to_string(p99));
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayFrameSpeed, ::testing::Values(1, 2, 3, 4, 5),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace e2e
