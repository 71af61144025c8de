#pragma once

// One silent game on the headless harness for a whole suite: a start is not
// free, and every case sets up what it reads. The sounds' own readers have
// their suite.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Mutate.h"
#include "core/FrameTimer.h"
#include "input/InputEngine.h"
#include "screens/GameState.h"
#include "shell/Game.h"
#include "support/Harness.h"

namespace robust {

inline Bytes ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

class SharedGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        harness::Options o;
        o.soundDevice = false;
        shared = new harness::Harness(o);
        started = shared->Start() == harness::kRunning;
    }
    static void TearDownTestSuite() {
        delete shared;
        shared = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(started);
        g = &h.Game();
    }

    // Up to n play frames from the loaded level, while it is played; the
    // action key is held in the frames from pressFrom to releaseAt.
    void PlayFrames(int n, int pressFrom = -1, int releaseAt = -1) {
        g->state = StatePlay;
        g->enteringEffectOn = 0;
        for (int i = 0; i < n && g->state == StatePlay; ++i) {
            if (i == pressFrom) h.PressKey(kActionKey);
            if (i == releaseAt) h.ReleaseKey(kActionKey);
            g->frameTimer->SetFrameRate(30.0f);
            g->input->Update();
            g->UpdateLevel();
        }
        if (pressFrom >= 0) h.ReleaseKey(kActionKey);
    }

    static constexpr int kActionKey = 56;  // the default action key (Left Alt)
    static inline harness::Harness* shared = nullptr;
    static inline bool started = false;
    harness::Harness& h = *shared;
    CGame* g = nullptr;
};

}  // namespace robust
