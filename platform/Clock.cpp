/*
 * Reads the system clocks as nanosecond counts and scales them to the units the interface wants.
 */
#include "platform/Clock.h"

#include <cerrno>
#include <ctime>

namespace plat {

namespace {

uint64_t Nanoseconds(clockid_t id) {
    struct timespec ts {};
    ::clock_gettime(id, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}

}  // namespace

uint64_t MonotonicClock::Counter() { return Nanoseconds(CLOCK_MONOTONIC); }

// The cast keeps the low 32 bits, so the value wraps after about 49.7 days.
uint32_t MonotonicClock::Milliseconds() { return static_cast<uint32_t>(Nanoseconds(CLOCK_MONOTONIC) / 1000000ull); }

void MonotonicClock::Sleep(uint32_t milliseconds) {
    struct timespec ts {};
    ts.tv_sec = static_cast<time_t>(milliseconds / 1000);
    ts.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    // An interrupted nanosleep stores the remaining time in ts, so the loop sleeps only the rest.
    while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

int64_t MonotonicClock::WallTime() { return static_cast<int64_t>(Nanoseconds(CLOCK_REALTIME) / 1000000000ull); }

}  // namespace plat
