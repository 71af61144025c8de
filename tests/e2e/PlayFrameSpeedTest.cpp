// A play frame costs a few copies of the frame (room, objects, hero, status
// bar, the present): held to under four frame memcpys, each frame timed
// beside a memcpy so the machine's load falls on both alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "LevelPlay.h"

namespace e2e {
namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class F>
double Seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(RunningGame, PlayFrameUnderFourFrameMemcpys) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    GTEST_SKIP() << "timings are not meaningful under sanitizers or without optimisation";
#endif
    ASSERT_TRUE(StartAtLevel(h, 1));
    std::vector<uint16_t> from(640 * 480, 0x5A5A), to(640 * 480);
    std::vector<double> frames, copies;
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
    }
    ASSERT_GE(frames.size(), 200u) << "play ended early";
    const double ratio = Median(frames) / Median(copies);
    EXPECT_LT(ratio, 4.0) << "median play frame " << Median(frames) * 1e6 << " us, frame memcpy "
                          << Median(copies) * 1e6 << " us";
    RecordProperty("play_frame_over_memcpy", std::to_string(ratio));
}

}  // namespace
}  // namespace e2e
