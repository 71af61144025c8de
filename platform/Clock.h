#pragma once

#include <cstdint>

// Time as the game sees it: a high-resolution counter with its frequency, a
// millisecond timer, sleeping, and the wall clock.
namespace plat {

class Clock {
public:
    virtual ~Clock() = default;

    // Counter reading and counter ticks per second.
    virtual uint64_t Counter() = 0;
    virtual uint64_t Frequency() = 0;
    // Milliseconds since some fixed start, wrapping at 32 bits.
    virtual uint32_t Milliseconds() = 0;
    virtual void Sleep(uint32_t milliseconds) = 0;
    // Seconds since 1970-01-01 UTC.
    virtual int64_t WallTime() = 0;
};

// CLOCK_MONOTONIC at nanosecond ticks; wall time from CLOCK_REALTIME.
class MonotonicClock : public Clock {
public:
    uint64_t Counter() override;
    uint64_t Frequency() override { return 1000000000ull; }
    uint32_t Milliseconds() override;
    void Sleep(uint32_t milliseconds) override;
    int64_t WallTime() override;
};

// For tests and the headless game: time moves only when told. It starts
// well away from zero, like a machine that has been up a while, and Sleep
// advances it at once.
class FakeClock : public Clock {
public:
    static constexpr uint64_t kFrequency = 1000000;  // microsecond ticks
    static constexpr uint64_t kStartTicks = 1000ull * kFrequency;
    static constexpr int64_t kStartWallTime = 1700000000;  // 2023-11-14 22:13:20 UTC

    uint64_t Counter() override { return ticks; }
    uint64_t Frequency() override { return kFrequency; }
    uint32_t Milliseconds() override { return static_cast<uint32_t>(ticks / (kFrequency / 1000)); }
    void Sleep(uint32_t milliseconds) override { AdvanceMilliseconds(milliseconds); }
    int64_t WallTime() override { return wallStart + static_cast<int64_t>((ticks - kStartTicks) / kFrequency); }

    void Advance(uint64_t counterTicks) { ticks += counterTicks; }
    void AdvanceMilliseconds(uint64_t milliseconds) { ticks += milliseconds * (kFrequency / 1000); }
    void AdvanceSeconds(double seconds) { ticks += static_cast<uint64_t>(seconds * static_cast<double>(kFrequency)); }
    void SetWallTime(int64_t seconds) { wallStart = seconds - static_cast<int64_t>((ticks - kStartTicks) / kFrequency); }

private:
    uint64_t ticks = kStartTicks;
    int64_t wallStart = kStartWallTime;
};

}  // namespace plat
