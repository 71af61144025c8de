#include "LevelPlay.h"
#include "objects/Pit.h"
#include "tools/levels/Level3.h"
#include "world/HeroBox.h"

// The yard's crate as a player may meet it: jumped over and then pushed the
// wrong way, it stops at the kerb short of the room's edge; he jumps back
// over it and still pushes it under the shelf, which covers the pit.
namespace e2e {
namespace {

namespace l3 = gen::level3;

TEST(Level3Yard, TheCratePushedTheWrongWayCanStillCoverThePit) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 3));
    CGame* game = &h.Game();
    CActor* crate = game->GetActor(0, l3::kYardCrate - 1);
    auto* pit = dynamic_cast<CPit*>(game->GetActor(0, l3::kYardPit - 1));
    ASSERT_NE(crate, nullptr);
    ASSERT_NE(pit, nullptr);

    // From its right, pushed left as far as it goes.
    PlaceHero(*game->hero, static_cast<float>(l3::kCrate.right + 10), static_cast<float>(gen::kHeroOnFloorY));
    ASSERT_TRUE(StepUntil(h, 30, [&] { return OnFeet(h); }));
    h.PressKey(kLeft);
    h.Step(240);
    h.ReleaseKey(kLeft);
    EXPECT_EQ(crate->GetRect().left, l3::kKerb.right + 1);

    // Over it to its left side, and pushed right under the shelf.
    h.PressKey(kLeft);
    h.PressKey(kJump);
    h.Step();
    h.ReleaseKey(kJump);
    ASSERT_TRUE(StepUntil(h, 120, [&] { return OnFeet(h); }));
    h.ReleaseKey(kLeft);
    ASSERT_LT(HeroBox(h).right, crate->GetRect().left);
    h.PressKey(kRight);
    ASSERT_TRUE(StepUntil(h, 600, [&] { return crate->GetRect().left == l3::kShelf.left; }));
    h.ReleaseKey(kRight);
    h.Step(2);
    EXPECT_EQ(pit->IsCovered(), 1);
    EXPECT_FLOAT_EQ(game->hero->GetEnergy(), 100.0f);
}

}  // namespace
}  // namespace e2e
