/*
 * Turns the distance between two clock readings into a frame rate and a frame time. The
 * constructor chooses the clock's counter, or milliseconds when it reports no frequency.
 * SetFrameRate takes the first reading; before it, lastCount is 0 and Tick would measure from
 * there.
 */
#include "core/FrameTimer.h"

#include "platform/Clock.h"

namespace {

// A counter that keeps answering 0 is broken; give up on it after a few reads
// instead of spinning.
constexpr int kCounterRereads = 16;

}  // namespace

CFrameTimer::CFrameTimer(plat::Clock& source) : clock(source) {
    ticksPerSecond = clock.Frequency();
    if (ticksPerSecond == 0) {
        millisecondCounter = true;
        ticksPerSecond = 1000;
    }
    ticksPerSecondF = static_cast<float>(ticksPerSecond);
}

void CFrameTimer::SetFrameRate(float fps) {
    // Written as a negation so that NaN also becomes 1.
    if (!(fps >= 1.0f)) fps = 1.0f;
    frameRate = fps;
    frameTime = 1.0f / fps;
    frameTicks = ticksPerSecond / static_cast<uint64_t>(fps);
    lastCount = ReadCounter();
}

void CFrameTimer::Tick() {
    const uint64_t now = ReadCounter();
    // No ticks have passed; going on would divide by zero.
    if (now == lastCount) return;
    frameTicks = now - lastCount;
    lastCount = now;
    frameRate = ticksPerSecondF / static_cast<float>(static_cast<int64_t>(frameTicks));
    if (frameRate < 1.0f) frameRate = 1.0f;
    frameTime = 1.0f / frameRate;
}

uint64_t CFrameTimer::ReadCounter() {
    if (millisecondCounter) return clock.Milliseconds();
    uint64_t count = clock.Counter();
    for (int i = 0; count == 0 && i < kCounterRereads; ++i) count = clock.Counter();
    return count;
}
