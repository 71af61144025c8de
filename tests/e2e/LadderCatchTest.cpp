#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "world/HeroBox.h"

// The hero takes a ladder from anywhere he overlaps it by half his width or
// more: level 1's ladder to the ledge in room 1, x 510 to 540.
namespace e2e {
namespace {

constexpr int kLadderLeft = 510, kLadderRight = 540;

class LadderCatch : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        ASSERT_TRUE(StartNewGame(h));
    }
    // Standing on the floor with his left edge at x.
    void StandAt(int x) {
        PlaceHero(*game->hero, static_cast<float>(x), static_cast<float>(gen::kHeroOnFloorY));
        game->hero->SetState(HeroFalling);
        ASSERT_TRUE(StepUntil(h, 60, [&] { return OnFeet(h); }));
        h.Step(2);
        ASSERT_EQ(HeroBox(h).left, x);
    }
};

TEST_F(LadderCatch, UpTakesTheLadderWithHalfHisWidthOverIt) {
    struct Case {
        int left;
        int over;  // pixels of his box over the ladder
        bool climbs;
    } const cases[] = {
        {kLadderLeft - 17 + 8, 8, false},  {kLadderLeft - 17 + 9, 9, true}, {kLadderLeft, 17, true},
        {kLadderRight - 17, 17, true},     {kLadderRight - 9, 9, true},     {kLadderRight - 8, 8, false},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(StandAt(c.left));
        h.PressKey(kUp);
        h.Step(8);
        h.ReleaseKey(kUp);
        const bool climbed = StateOfHero(h) == HeroOnLadder && HeroBox(h).top < gen::kHeroOnFloorY - 5;
        EXPECT_EQ(climbed, c.climbs) << "left " << c.left << ", " << c.over << " px over the ladder";
        // Down to the foot again before the next case.
        h.PressKey(kDown);
        StepUntil(h, 60, [&] { return OnFeet(h); });
        h.ReleaseKey(kDown);
    }
}

// Climbing, he keeps the ladder while half his width is over it and steps
// off it sideways once less is.
TEST_F(LadderCatch, SidewaysOffTheLadderHeLetsGoWithLessThanHalfOver) {
    ASSERT_NO_FATAL_FAILURE(StandAt(kLadderLeft - 17 + 9));
    h.PressKey(kUp);
    h.Step(6);
    h.ReleaseKey(kUp);
    ASSERT_EQ(StateOfHero(h), HeroOnLadder);
    h.PressKey(kLeft);
    ASSERT_TRUE(StepUntil(h, 30, [&] { return StateOfHero(h) != HeroOnLadder; }));
    h.ReleaseKey(kLeft);
    EXPECT_LT(HeroBox(h).right - kLadderLeft, 9);
}

}  // namespace
}  // namespace e2e
