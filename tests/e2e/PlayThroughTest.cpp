#include <gtest/gtest.h>

#include <string>

#include "LevelPlay.h"
#include "actors/UsableActor.h"
#include "objects/Bridge.h"
#include "objects/PickupItem.h"
#include "tools/levels/LevelDesign.h"

// The whole game on the headless harness: from the main menu through every
// level by scripted keys to the final picture and back to the main menu.
namespace {

using namespace e2e;

class PlayThrough : public RunningGame {
protected:
    bool Hold(int key, int limit, const std::function<bool()>& done) { return Player(h).Hold(key, limit, done); }
};

// Level 1's gap: a running jump from the near side falls short into the pit,
// whose ladder leads back to where he came from, never across.
TEST_F(PlayThrough, Level1GapHoldsHimBackUntilTheBridgeIsLaid) {
    ASSERT_TRUE(StartNewGame(h));
    ASSERT_TRUE(Hold(kLeft, 200, [&] { return HeroBox(h).left <= gen::kGapRight; }));
    h.PressKey(kLeft);
    h.PressKey(kJump);
    h.Step();
    h.ReleaseKey(kJump);
    ASSERT_TRUE(StepUntil(h, 200, [&] { return OnFeet(h) && HeroBox(h).bottom > gen::kFloorTop; }));
    // Down in the gap the far side's wall holds him.
    h.Step(60);
    h.ReleaseKey(kLeft);
    EXPECT_GT(HeroBox(h).bottom, gen::kFloorTop);
    EXPECT_GE(HeroBox(h).left, gen::kGapLeft);
    EXPECT_GT(game->hero->GetEnergy(), 0.0f);

    ASSERT_TRUE(Hold(kRight, 200, [&] { return HeroBox(h).right >= gen::kGapRight - 1; }));
    ASSERT_TRUE(Hold(kUp, 200, [&] { return HeroBox(h).top == gen::kHeroOnFloorY; }));
    EXPECT_EQ(StateOfHero(h), HeroOnLadder);
    ASSERT_TRUE(Hold(kRight, 100, [&] { return HeroBox(h).left > gen::kGapRight + 5; }));
    h.Step(5);
    EXPECT_EQ(HeroBox(h).bottom, gen::kFloorTop - 1);
    EXPECT_TRUE(OnFeet(h));
}

TEST_F(PlayThrough, FromTheMainMenuToTheFinalPictureAndBack) {
    ASSERT_EQ(h.State(), StateMainMenu);
    ASSERT_TRUE(StartNewGame(h));
    Player p(h);
    void (*const levels[])(Player&) = {PlayLevel1, PlayLevel2, PlayLevel3, PlayLevel4, PlayLevel5};
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(game->level, level);
        ASSERT_NO_FATAL_FAILURE(levels[level - 1](p));
        ASSERT_EQ(h.State(), StateLevelComplete);
        if (level == 5) break;
        // The next level starts afresh: nothing carried, no food counted.
        ASSERT_TRUE(StepUntil(h, 200, [&] { return h.State() == StatePlay && game->level == level + 1; }));
        EXPECT_EQ(p.Carried(), 0);
        EXPECT_EQ(game->milkCount, 0u);
        EXPECT_FLOAT_EQ(game->hero->GetEnergy(), 100.0f);
        ASSERT_TRUE(StepUntil(h, 400, [&] { return game->enteringEffectOn == 0; }));
    }

    // After the fifth level: the final picture, then a click to the main menu.
    ASSERT_TRUE(StepUntil(h, 200, [&] { return h.State() == StateFinalInfo; }));
    EXPECT_EQ(game->roomCount, 0);  // the finished game's level is released
    h.Step();
    EXPECT_TRUE(Near565(h.RawPixel(320, 200), StretchedPixel565("demoinfo.jpg", RECT{0, 0, 640, 480}, 320, 200), 40));
    h.Click(300, 300);
    EXPECT_EQ(h.State(), StateMainMenu);
    h.Step();
    EXPECT_FALSE(h.Ended());
}

}  // namespace
