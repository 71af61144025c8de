#include "LevelPlay.h"

// Level 4: for now a walk through its rooms to the exit, picking up the
// food and the item lying on the road of each room.
namespace e2e {

void PlayLevel4(Player& p) {
    harness::Harness& h = p.h;
    CGame* game = p.game;
    ASSERT_EQ(game->level, 4);
    EXPECT_EQ(HeroBox(h).left, 40);
    h.Step();
    p.ExpectBackgroundAt(320, 100);
    int jumps = 0;
    EXPECT_EQ(p.WalkLevelToExit(&jumps), 2);
    EXPECT_EQ(jumps, 1);  // the crate of the first room
    EXPECT_EQ(p.Carried(), 2);
    EXPECT_EQ(game->milkCount + game->cakeCount + game->hamburgerCount, 2u);
    EXPECT_FLOAT_EQ(game->hero->GetEnergy(), 100.0f);
}

TEST(Level4, PlaysFromItsStartToTheExit) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 4));
    Player p(h);
    ASSERT_NO_FATAL_FAILURE(PlayLevel4(p));
}

}  // namespace e2e
