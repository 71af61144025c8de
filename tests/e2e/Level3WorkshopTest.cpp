#include "LevelPlay.h"
#include "objects/TimedBlock.h"
#include "tools/levels/Level3.h"
#include "world/HeroBox.h"

// The workshop as a player meets it: walking off the second shelf he presses
// the lever at its end, whether he lets go at the edge or keeps walking
// through the fall, and the step is there to jump onto; walking off the third
// he comes down with room to stop before the pit.
namespace e2e {
namespace {

namespace l3 = gen::level3;

TEST(Level3Workshop, WalkingOffTheSecondShelfShowsTheStep) {
    for (bool heldThroughTheFall : {false, true}) {
        harness::Harness h;
        ASSERT_EQ(h.Start(), harness::kRunning);
        ASSERT_TRUE(StartAtLevel(h, 3));
        CGame* game = &h.Game();
        auto* step = dynamic_cast<CTimedBlock*>(game->GetActor(2, 8));
        ASSERT_NE(step, nullptr);
        game->currentRoom = 2;
        PlaceHero(*game->hero, static_cast<float>(l3::kShelf2.left + 2), static_cast<float>(l3::kShelf2.top - 31));
        ASSERT_TRUE(StepUntil(h, 30, [&] { return OnFeet(h); }));
        ASSERT_EQ(step->IsHidden(), 1);
        h.PressKey(kRight);
        ASSERT_TRUE(StepUntil(h, 300, [&] { return !OnFeet(h); })) << heldThroughTheFall;
        if (!heldThroughTheFall) h.ReleaseKey(kRight);
        ASSERT_TRUE(StepUntil(h, 120, [&] { return OnFeet(h); })) << heldThroughTheFall;
        h.ReleaseKey(kRight);
        EXPECT_EQ(step->IsHidden(), 0) << heldThroughTheFall;
        const int bottom = HeroBox(h).bottom;
        EXPECT_TRUE(bottom == gen::kFloorTop - 1 || bottom == l3::kStep.top - 1) << heldThroughTheFall << " " << bottom;
        EXPECT_FLOAT_EQ(game->hero->GetEnergy(), 100.0f) << heldThroughTheFall;
    }
}

// Held on through the fall and a slow reaction after he lands (350 ms), he
// still stops on the floor short of the pit.
TEST(Level3Workshop, WalkingOffTheThirdShelfStopsShortOfThePit) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 3));
    CGame* game = &h.Game();
    game->currentRoom = 2;
    PlaceHero(*game->hero, static_cast<float>(l3::kShelf3.left + 2), static_cast<float>(l3::kShelf3.top - 31));
    ASSERT_TRUE(StepUntil(h, 30, [&] { return OnFeet(h); }));
    h.PressKey(kRight);
    ASSERT_TRUE(StepUntil(h, 300, [&] { return !OnFeet(h); }));
    ASSERT_TRUE(StepUntil(h, 120, [&] { return OnFeet(h); }));
    const int late = static_cast<int>(0.35 / h.GetOptions().frameSeconds);
    h.Step(late);
    h.ReleaseKey(kRight);
    h.Step(5);
    EXPECT_LT(HeroBox(h).right, l3::kBarPitLeft);
    EXPECT_EQ(HeroBox(h).bottom, gen::kFloorTop - 1);
    EXPECT_FLOAT_EQ(game->hero->GetEnergy(), 100.0f);
}

}  // namespace
}  // namespace e2e
