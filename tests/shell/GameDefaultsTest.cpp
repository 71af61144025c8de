/*
 * Checks the values a CGame holds straight after construction, what its setters and ReportError
 * change, and that its destructor gives back what its lists hold. Each test works on a bare CGame
 * with no platform, window or level, so the expected values come from the constructor alone. The
 * last test measures the process heap around many short-lived games instead of looking at the
 * object.
 */
#include <gtest/gtest.h>

#include <new>

#include "shell/Game.h"

#include "support/HeapUse.h"

namespace {

TEST(GameDefaults, FreshGameObject) {
    // The nothrow form yields null when memory runs out, which lets the assertion below report it
    // instead of an exception ending the test.
    CGame* game = new (std::nothrow) CGame;
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->state, StateMainMenu);
    EXPECT_EQ(game->soundEnabled, 1);
    EXPECT_EQ(game->cursorVisible, 1);
    EXPECT_EQ(game->quitRequested, 0);
    EXPECT_EQ(game->hero, nullptr);
    EXPECT_EQ(game->frameTimer, nullptr);
    EXPECT_EQ(game->level, 0);
    EXPECT_EQ(game->roomCount, 0);
    EXPECT_EQ(game->bannerText, "");
    EXPECT_EQ(game->bannerVisible, 0);
    EXPECT_EQ(game->cursorImage, -1);
    // The mark for no sound has to be -1, since the sound engine hands out 0 as its first valid
    // id.
    EXPECT_EQ(game->ambientSound, -1);
    EXPECT_EQ(game->playField.left, 17);
    EXPECT_EQ(game->playField.top, 55);
    EXPECT_EQ(game->playField.right, 629);
    EXPECT_EQ(game->playField.bottom, 463);
    const uint32_t keys[] = {game->keyUp,   game->keyDown,   game->keyLeft,     game->keyRight,
                             game->keyJump, game->keyAction, game->keyInventory};
    const uint32_t expected[] = {200, 208, 203, 205, 57, 56, 15};
    // The arrays pair up by position, so 57 belongs to keyJump at index 4. A failure prints the
    // index, which tells the key.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(keys[i], expected[i]) << i;
    EXPECT_EQ(game->hotSpots.GetCount(), 0);
    for (int room = 0; room < CGame::kMaxRooms; ++room) {
        EXPECT_EQ(game->roomWalls[room].GetCount(), 0);
        EXPECT_EQ(game->roomActors[room].GetCount(), 0);
    }
    EXPECT_EQ(game->windowBound, 0);
    EXPECT_EQ(game->IsActive(), 0);
    EXPECT_EQ(game->IsRunning(), 0);
    EXPECT_EQ(game->IsFullscreen(), 0);
    delete game;
}

TEST(GameDefaults, BindingAndFlags) {
    CGame game;
    // Two null arguments still set windowBound to 1: the flag records that the call was made, not
    // that a window exists.
    game.SetWindow(nullptr, nullptr);
    EXPECT_EQ(game.windowBound, 1);
    game.SetActive(1);
    game.SetRunning(1);
    game.SetFullscreen(1);
    EXPECT_EQ(game.IsActive(), 1);
    EXPECT_EQ(game.IsRunning(), 1);
    EXPECT_EQ(game.IsFullscreen(), 1);
    game.SetProgramDir("/opt/mopsel/");
    EXPECT_EQ(game.programDir, "/opt/mopsel/");
}

TEST(GameDefaults, ReportErrorWritesToStderrOnly) {
    CGame game;
    const int state = game.state;
    ::testing::internal::CaptureStderr();
    CGame::ReportError("Can't load level.");
    // An empty message writes nothing, not even a line end, which is why one line is expected
    // below.
    CGame::ReportError("");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Can't load level.\n");
    EXPECT_EQ(game.state, state);
    EXPECT_EQ(game.quitRequested, 0);
}

// Lists filled the way the level loader fills them are emptied with the game:
// a thousand games filled and destroyed hold no more heap than one.
TEST(GameDefaults, DestructionReleasesListPayloads) {
    // The lists take over the objects added here; nothing in this lambda deletes them. The label
    // is long enough for the string to allocate its own buffer, so its destructor has to run as
    // well.
    auto fillAndDestroy = [] {
        CGame game;
        game.hotSpots.Add(new RECT{1, 2, 3, 4});
        game.slotLabels.Add(new std::string("Level 1, a label longer than a short string"));
        game.carriedIndexes.Add(new int32_t(3));
        game.carriedRooms.Add(new int32_t(0));
        game.roomWalls[3].Add(new RECT{});
        EXPECT_EQ(game.hotSpots.GetCount(), 1);
    };
    // One round before the baseline lets allocations that happen once and stay fall outside the
    // comparison.
    fillAndDestroy();
    const std::size_t before = harness::HeapInUse();
    for (int i = 0; i < 1000; ++i) fillAndDestroy();
    // Five payloads a game, at least 16 bytes each, would be 80,000 bytes.
    EXPECT_LT(harness::HeapInUse(), before + 8 * 1024);
}

}  // namespace
