#pragma once

#include <cstdint>

namespace plat {
class Clock;
}

// Measures each frame and hands out the frame time every movement, timer and
// damage rate is multiplied by.
class CFrameTimer {
public:
    static constexpr float DefaultFrameRate = 30.0f;

    explicit CFrameTimer(plat::Clock& clock);
    virtual ~CFrameTimer() = default;

    // Restarts measuring as if frames ran at fps (taken as at least 1).
    void SetFrameRate(float fps);
    // Measures the frame that just ended. A frame of a second or longer
    // counts as exactly one second.
    void Tick();
    float GetFrameTime() const { return frameTime; }
    float GetFrameRate() const { return frameRate; }
    uint64_t ReadCounter();

private:
    plat::Clock& clock;
    bool millisecondCounter = false;  // the clock reports no counter frequency
    float ticksPerSecondF = 0.0f;
    float frameRate = DefaultFrameRate;
    float frameTime = 1.0f / DefaultFrameRate;
    uint64_t lastCount = 0;
    uint64_t ticksPerSecond = 0;
    uint64_t frameTicks = 0;
};
