// Level 5's ladders as a player meets them: wherever the hero stands to set
// the ladder up, Up then takes it when half his width or more is over it;
// from the top of a ladder no step leads onto another ladder's top.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "objects/LadderSpot.h"
#include "tools/levels/Level5.h"
#include "world/HeroBox.h"

namespace {

using namespace e2e;

TEST(LevelFiveLadder, TheLadderSetUpIsTakenWithHalfHisWidthOverIt) {
    struct Case {
        const char* where;
        int left;
        bool climbs;
    };
    const RECT spot = CLadderSpot::kSpot;
    const Case cases[] = {
        {"in the middle", (spot.left + spot.right - 17) / 2, true},
        {"9 px over its left side", spot.left - 8, true},
        {"8 px over its left side", spot.left - 9, false},
        {"9 px over its right side", spot.right - 9, true},
        {"8 px over its right side", spot.right - 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        harness::Harness h;
        ASSERT_EQ(h.Start(), harness::kRunning);
        ASSERT_TRUE(StartAtLevel(h, 5));
        CGame& game = h.Game();
        CLadderSpot* ladder = nullptr;
        for (CActor* a : game.roomActors[0])
            if (auto* s = dynamic_cast<CLadderSpot*>(a)) ladder = s;
        ASSERT_NE(ladder, nullptr);
        const int standingTop = gen::kL5Middle.top - 31;
        PlaceHero(*game.hero, static_cast<float>(c.left), static_cast<float>(standingTop));
        ASSERT_TRUE(StepUntil(h, 30, [&] { return OnFeet(h); }));
        h.Step(2);
        ASSERT_EQ(HeroBox(h).left, c.left);
        // He can set it up from here: the spot is what he acts on.
        ASSERT_EQ(game.target, ladder);
        ladder->SetActive(0);
        h.Step(2);
        h.PressKey(kUp);
        h.Step(20);
        h.ReleaseKey(kUp);
        EXPECT_EQ(StateOfHero(h) == HeroOnLadder, c.climbs);
        EXPECT_EQ(HeroBox(h).top < standingTop, c.climbs) << "top " << HeroBox(h).top;
    }
}

}  // namespace

namespace {

using namespace e2e;

// At the top of the walkway's ladder, Right does not carry him off it onto
// the top of the pocket's ladder beside it, where Down would do nothing:
// the corner is filled, and Down still takes him down the ladder he is on.
TEST(LevelFiveLadder, NoStepFromTheWalkwaysLadderOntoThePocketsTop) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 5));
    CGame& game = h.Game();
    game.currentRoom = 1;
    const int ladderLeft = gen::kL5WalkwayLadderLeft;
    PlaceHero(*game.hero, static_cast<float>(ladderLeft + 6), static_cast<float>(gen::kL5Ledge.top - 31));
    ASSERT_TRUE(StepUntil(h, 30, [&] { return OnFeet(h); }));
    h.PressKey(kUp);
    ASSERT_TRUE(StepUntil(h, 400, [&] { return HeroBox(h).top == gen::kL5Walkway.top - 31; }));
    h.Step(10);
    h.ReleaseKey(kUp);
    ASSERT_EQ(StateOfHero(h), HeroOnLadder);
    h.PressKey(kRight);
    h.Step(90);
    h.ReleaseKey(kRight);
    h.Step(60);
    EXPECT_LE(HeroBox(h).right, gen::kL5PocketPillar.left - 1) << "he went past the walkway's ladder";
    EXPECT_LT(HeroBox(h).bottom, gen::kL5Ledge.top) << "he fell off the ladder";
    h.PressKey(kDown);
    h.Step(30);
    h.ReleaseKey(kDown);
    EXPECT_EQ(StateOfHero(h), HeroOnLadder);
    EXPECT_GT(HeroBox(h).top, gen::kL5Walkway.top - 31);
}

}  // namespace
