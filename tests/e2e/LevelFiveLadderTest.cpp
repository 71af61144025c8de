// Level 5's ladders as a player meets them: wherever the hero stands to set
// the ladder up, Up then takes it when half his width or more is over it;
// from the top of a ladder no step leads off into the drop beside it.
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

// Every ladder of the level file from its foot: Up brings him out standing
// on its top level with the ledge; walking to its open side does not carry
// him off into the drop (a post, the filled corner or the room's edge holds
// him); Down takes him down again.
TEST(LevelFiveLadder, EachLadderClimbsOutLevelWithItsLedgeAndHoldsHimAtTheTop) {
    struct Case {
        const char* which;
        int room;
        int ladderLeft;
        int footTop;   // the floor its foot stands on
        int ledgeTop;  // the ledge it climbs to
        int openSide;  // the key away from the ledge
    };
    const Case cases[] = {
        {"room 1's ladder", 0, gen::kL5LadderLeft, gen::kFloorTop, gen::kL5Middle.top, kLeft},
        {"the pocket's ladder", 1, gen::kL5PocketLadderLeft, gen::kFloorTop, gen::kL5Ledge.top, kRight},
        {"the walkway's ladder", 1, gen::kL5WalkwayLadderLeft, gen::kL5Ledge.top, gen::kL5Walkway.top, kRight},
        {"the shelf's ladder", 1, gen::kL5ShelfLadderLeft, gen::kL5Ledge.top, gen::kL5Shelf.top, kRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which);
        harness::Harness h;
        ASSERT_EQ(h.Start(), harness::kRunning);
        ASSERT_TRUE(StartAtLevel(h, 5));
        CGame& game = h.Game();
        game.currentRoom = c.room;
        PlaceHero(*game.hero, static_cast<float>(c.ladderLeft + 6), static_cast<float>(c.footTop - 31));
        ASSERT_TRUE(StepUntil(h, 30, [&] { return OnFeet(h); }));
        const float energy = game.hero->GetEnergy();
        h.PressKey(kUp);
        h.Step(300);
        h.ReleaseKey(kUp);
        h.Step(5);
        ASSERT_TRUE(OnFeet(h)) << "state " << StateOfHero(h);
        ASSERT_EQ(HeroBox(h).bottom, c.ledgeTop - 1) << "not out on top";
        h.PressKey(c.openSide);
        h.Step(90);
        h.ReleaseKey(c.openSide);
        h.Step(60);
        EXPECT_TRUE(OnFeet(h));
        EXPECT_EQ(HeroBox(h).bottom, c.ledgeTop - 1) << "walked off the top at " << HeroBox(h).left;
        h.PressKey(kDown);
        h.Step(30);
        h.ReleaseKey(kDown);
        EXPECT_EQ(StateOfHero(h), HeroOnLadder);
        EXPECT_GT(HeroBox(h).bottom, c.ledgeTop - 1);
        EXPECT_EQ(game.hero->GetEnergy(), energy);
    }
}

}  // namespace
