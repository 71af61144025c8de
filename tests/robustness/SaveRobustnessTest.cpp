// Damaged save files: a load either restores a level that plays or refuses
// the file and leaves no half-restored game.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "SharedGame.h"
#include "world/Hero.h"

namespace robust {
namespace {

// Where the hero's state, facing and energy lie: after level, room, the tag,
// the rectangle, the picture name, axis and hidden flag and two sound names.
std::size_t HeroStateOffset(const Bytes& b) {
    std::size_t p = 6 + 8;
    p += 2 + GetLe16(b, p);
    p += 4;
    p += 2 + GetLe16(b, p);
    p += 2 + GetLe16(b, p);
    return p;
}

// Each test starts a new game and saves it first.
class SaveRobustness : public SharedGame {
protected:
    void SetUp() override {
        SharedGame::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(g->NewGame(), 1);
        g->selectedSlot = 0;
        ASSERT_EQ(g->SaveGame(), 1);
        valid = ReadFileBytes(g->SaveFilePath(0));
        ASSERT_GT(valid.size(), 40u);
    }

    void Check(const Mutant& m) {
        SCOPED_TRACE(m.what);
        ASSERT_TRUE(harness::WriteFile(g->SaveFilePath(0), std::string(m.bytes.begin(), m.bytes.end())));
        g->selectedSlot = 0;
        ::testing::internal::CaptureStderr();
        const int result = g->LoadGame();
        ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(result == 0 || result == 1);
        ++(result ? loaded : refused);
        if (!result) {
            if (g->quitRequested) {
                // The loading picture could not be shown: nothing to go on with.
                g->quitRequested = 0;
            }
            // A refused file before the release keeps the running level; one
            // refused after it leaves no level at all, never half of one.
            EXPECT_TRUE(g->roomCount == 0 || g->currentRoom < g->roomCount);
            return;
        }
        ASSERT_GE(g->level, 1);
        ASSERT_LE(g->level, 5);
        ASSERT_LE(g->roomCount, 4);
        ASSERT_LT(g->currentRoom, g->roomCount);
        ASSERT_NE(g->hero, nullptr);
        const float energy = g->hero->GetEnergy();
        EXPECT_TRUE(std::isfinite(energy));
        PlayFrames(3);
    }

    Bytes valid;
    int loaded = 0;
    int refused = 0;
};

TEST_F(SaveRobustness, TheSavedGameLoadsAndEveryCutIsRefused) {
    Check({"valid", valid});
    EXPECT_EQ(loaded, 1);
    for (const Mutant& m : Cuts(valid, 60)) Check(m);
    EXPECT_EQ(loaded, 1);
}

TEST_F(SaveRobustness, FlipsAndHostileFieldsFailCleanlyOrPlay) {
    for (const Mutant& m : Flips(valid, 111, 25)) Check(m);
    for (const Mutant& m : HostileFields(valid, SampleOffsets(valid.size(), 112, 8), false)) Check(m);
    // The level, the room and the carried count up front.
    for (const Mutant& m : HostileFields(valid, {0, 2}, false)) Check(m);
    EXPECT_GT(refused, 0);
}

TEST_F(SaveRobustness, NonFiniteEnergyAndUnknownPosesAreRefused) {
    const std::size_t at = HeroStateOffset(valid);
    ASSERT_LT(at + 12, valid.size());
    const uint32_t kFloats[] = {0x7FC00000u, 0x7F800000u, 0xFF800000u, 0xFFFFFFFFu};
    for (uint32_t raw : kFloats) {
        Bytes b = valid;
        PutLe32(b, at + 8, raw);
        const int before = refused;
        Check({"energy bits " + std::to_string(raw), b});
        EXPECT_EQ(refused, before + 1);
    }
    for (uint32_t state : {0xFFFFFFFFu, 0x7FFFFFFFu, 99u}) {
        Bytes b = valid;
        PutLe32(b, at, state);
        const int before = refused;
        Check({"state " + std::to_string(state), b});
        EXPECT_EQ(refused, before + 1);
    }
    for (uint32_t facing : {2u, 0xFFFFFFFFu}) {
        Bytes b = valid;
        PutLe32(b, at + 4, facing);
        const int before = refused;
        Check({"facing " + std::to_string(facing), b});
        EXPECT_EQ(refused, before + 1);
    }
}

}  // namespace
}  // namespace robust
