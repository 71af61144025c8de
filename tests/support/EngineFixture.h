#pragma once

// The running game on the headless platform gives real engines; the actors
// and objects under test are driven directly, outside any level. One game
// serves a whole suite.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/Actor.h"
#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"
#include "support/Harness.h"
#include "support/RecordFixture.h"

class EngineFixture : public RecordTest {
protected:
    static void SetUpTestSuite() {
        harness = new harness::Harness();
        ASSERT_EQ(harness->Start(), harness::kRunning);
    }
    static void TearDownTestSuite() {
        delete harness;
        harness = nullptr;
    }
    // The game's engines, its clock at 30 frames a second.
    void SetUp() override {
        RecordTest::SetUp();
        ASSERT_NE(harness, nullptr);
        ASSERT_TRUE(harness->HasGame());
        game = &harness->Game();
        gfx = game->graphics;
        snd = game->sound;
        timer = game->frameTimer;
        timer->SetFrameRate(30.0f);
    }
    // Frees the pictures and sounds the test kept in images and sounds.
    void TearDown() override {
        for (int id : images) gfx->FreeImage(id);
        for (int id : sounds) snd->FreeSound(id);
        RecordTest::TearDown();
    }

    // Loads a sound, freed after the test.
    int Sound(const std::string& name) {
        const int id = snd->LoadSound(name);
        EXPECT_NE(id, -1) << name;
        sounds.push_back(id);
        return id;
    }
    // How often the sound engine was asked to do call ("play", "stop", "free", ...) with the named sound.
    int Calls(const std::string& call, const std::string& name) const {
        int n = 0;
        for (const auto& c : harness->SoundLog())
            if (c.call == call && c.name == name) ++n;
        return n;
    }
    int Plays(const std::string& name) const { return harness->CountPlays(name); }

    bool Write(CActor& actor) {
        return WriteFile("a.rec", [&](CRecordFile& out) { return actor.Serialize(out, 1, nullptr, nullptr) == 1; });
    }
    // Reads the record back past the type tag, with the engines or without.
    bool Read(CActor& actor, bool engines = true) {
        return ReadFile("a.rec", [&](CRecordFile& in) {
            return in.Skip(2) && actor.Serialize(in, 0, engines ? gfx : nullptr, engines ? snd : nullptr) == 1;
        });
    }

    static inline harness::Harness* harness = nullptr;
    CGame* game = nullptr;
    CGraphicsEngine* gfx = nullptr;
    CSoundEngine* snd = nullptr;
    CFrameTimer* timer = nullptr;
    std::vector<int> images;
    std::vector<int> sounds;
};
