/*
 * Checks the two clocks behind the platform code: a fake one moved only by calls, whose counter,
 * milliseconds and wall time advance together, and a real one that must not go back.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/Clock.h"

namespace {

TEST(FakeClock, StartsAwayFromZeroAndSleepsWithoutWaiting) {
    plat::FakeClock clock;
    EXPECT_GT(clock.Counter(), 0u);
    EXPECT_GT(clock.Milliseconds(), 0u);
    EXPECT_EQ(clock.Frequency(), plat::FakeClock::kFrequency);

    const uint64_t counter = clock.Counter();
    const uint32_t millis = clock.Milliseconds();
    const int64_t wall = clock.WallTime();
    const auto realStart = std::chrono::steady_clock::now();
    clock.Sleep(5000);
    // Real time is measured beside the fake clock: five fake seconds must pass in under one real
    // second.
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::seconds(1));
    EXPECT_EQ(clock.Counter() - counter, 5u * clock.Frequency());
    EXPECT_EQ(clock.Milliseconds() - millis, 5000u);
    EXPECT_EQ(clock.WallTime() - wall, 5);
}

TEST(FakeClock, AdvanceMovesEveryView) {
    plat::FakeClock clock;
    const uint64_t counter = clock.Counter();
    clock.AdvanceMilliseconds(20);
    // 20 ms is a fiftieth of a second, hence the frequency divided by 50.
    EXPECT_EQ(clock.Counter() - counter, clock.Frequency() / 50);
    clock.Advance(7);
    EXPECT_EQ(clock.Counter() - counter, clock.Frequency() / 50 + 7);
    clock.SetWallTime(1000);
    EXPECT_EQ(clock.WallTime(), 1000);
    clock.AdvanceSeconds(2.0);
    EXPECT_EQ(clock.WallTime(), 1002);
}

TEST(MonotonicClock, NeverRunsBackwards) {
    plat::MonotonicClock clock;
    EXPECT_EQ(clock.Frequency(), 1000000000u);
    uint64_t last = clock.Counter();
    EXPECT_GT(last, 0u);
    for (int i = 0; i < 1000; ++i) {
        const uint64_t now = clock.Counter();
        // Equal readings are allowed, since two calls may fall into the same tick.
        EXPECT_GE(now, last);
        last = now;
    }
    EXPECT_GT(clock.WallTime(), 1600000000);  // after 2020
}

}  // namespace
