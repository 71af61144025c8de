/*
 * Drives CFrameTimer from clocks that move only when told to, so the expected rates and times
 * follow from chosen numbers and not from real time. The order matters: the timer is built and
 * given a nominal rate, the clock is moved, and Tick then measures the step. StubClock serves the
 * cases where the counter has no frequency or never leaves zero.
 */
#include <gtest/gtest.h>

#include "core/FrameTimer.h"
#include "platform/Clock.h"
#include "support/TestNames.h"

namespace {

// A clock whose counter can be made to misbehave.
class StubClock : public plat::Clock {
public:
    uint64_t frequency = 1000;
    uint64_t counter = 5000;
    uint32_t millis = 777;
    int counterReads = 0;
    uint64_t Counter() override {
        ++counterReads;
        return counter;
    }
    uint64_t Frequency() override { return frequency; }
    uint32_t Milliseconds() override { return millis; }
    void Sleep(uint32_t) override {}
    int64_t WallTime() override { return 0; }
};

TEST(FrameTimer, NominalRateUntilFirstTick) {
    plat::FakeClock clock;
    CFrameTimer timer(clock);
    timer.SetFrameRate(CFrameTimer::DefaultFrameRate);
    EXPECT_FLOAT_EQ(timer.GetFrameTime(), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(timer.GetFrameRate(), 30.0f);
    // Same counter reading: the previous values stay.
    timer.Tick();
    EXPECT_FLOAT_EQ(timer.GetFrameRate(), 30.0f);
    EXPECT_FLOAT_EQ(timer.GetFrameTime(), 1.0f / 30.0f);
}

struct FrameCase {
    const char* name;
    double seconds;
    float rate;
    float time;
};

class FrameTimerMeasures : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameTimerMeasures, OneFrame) {
    const FrameCase& c = GetParam();
    plat::FakeClock clock;
    CFrameTimer timer(clock);
    timer.SetFrameRate(30.0f);
    clock.AdvanceSeconds(c.seconds);
    timer.Tick();
    // The tolerance scales with the expected value: 0.1 at 1000 fps, 0.0001 at 1 fps.
    EXPECT_NEAR(timer.GetFrameRate(), c.rate, c.rate * 1e-4);
    EXPECT_NEAR(timer.GetFrameTime(), c.time, c.time * 1e-4);
}

// The rate is one over the seconds, so 0.020 gives 50. Two seconds would give 0.5, but the rate
// stops at 1 and the reported time stays at 1 second with it.
INSTANTIATE_TEST_SUITE_P(Cases, FrameTimerMeasures,
                         ::testing::Values(FrameCase{"TwentyMilliseconds", 0.020, 50.0f, 0.02f},  // a measured frame
                                           FrameCase{"OneMillisecond", 0.001, 1000.0f, 0.001f},
                                           FrameCase{"OneSecond", 1.0, 1.0f, 1.0f},
                                           FrameCase{"TwoSecondsHitTheFloor", 2.0, 1.0f, 1.0f},     // floor of 1 fps
                                           FrameCase{"HundredSecondsHitTheFloor", 100.0, 1.0f, 1.0f}),
                         harness::ByCaseName());

TEST(FrameTimer, MillisecondCounterWhenNoFrequency) {
    StubClock clock;
    clock.frequency = 0;
    CFrameTimer timer(clock);
    timer.SetFrameRate(30.0f);
    // From 777 to 797 is 20 ms, and 1000 / 20 gives 50 fps.
    clock.millis += 20;
    timer.Tick();
    EXPECT_FLOAT_EQ(timer.GetFrameRate(), 50.0f);
    EXPECT_FLOAT_EQ(timer.GetFrameTime(), 0.02f);
    EXPECT_EQ(clock.counterReads, 0);
}

TEST(FrameTimer, CounterStuckAtZeroDoesNotHang) {
    StubClock clock;
    clock.counter = 0;
    CFrameTimer timer(clock);
    EXPECT_EQ(timer.ReadCounter(), 0u);
    // Counts the reads of the constructor and of ReadCounter together.
    EXPECT_LT(clock.counterReads, 100);
    timer.SetFrameRate(30.0f);
    timer.Tick();
    EXPECT_GE(timer.GetFrameRate(), 1.0f);
}

}  // namespace
