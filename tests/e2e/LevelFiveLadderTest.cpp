// Level 5's ladder spot: wherever the hero stands to set the ladder up, Up
// then takes the ladder when half his width or more is over it.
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
