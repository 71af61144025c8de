// Level 4 as a player meets it, written as screenshots (PNG files in
// "screenshots/" beside the test program) for a person to look at: each room
// as he arrives, the stones close-up at its start and with a tile picked up,
// and the altar's text.
#include <gtest/gtest.h>

#include <string>

#include "LevelPlay.h"
#include "objects/ExamineObject.h"
#include "objects/MysticStonesPuzzle.h"
#include "objects/PickupItem.h"
#include "support/ScreenshotDir.h"
#include "tools/levels/Level4Design.h"
#include "world/HeroBox.h"

namespace e2e {
namespace {

// Puts the hero on his feet at (x, top) of the room and lets the room settle.
void Visit(harness::Harness& h, int room, int x, int top) {
    CGame& g = h.Game();
    g.currentRoom = room;
    PlaceHero(*g.hero, static_cast<float>(x), static_cast<float>(top));
    h.Step(4);
}

void Press(harness::Harness& h, int key) {
    h.PressKey(key);
    h.Step();
    h.ReleaseKey(key);
    h.Step();
}

TEST(Level4Screenshots, EveryRoomTheStonesCloseUpAndTheAltar) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 4));
    CGame& g = h.Game();
    const std::string dir = ScreenshotDir();

    Visit(h, 0, 40, gen::kHeroOnFloorY);
    ASSERT_TRUE(h.WriteScreenshot(dir + "level4_room1.png"));
    Visit(h, 1, 60, gen::kHeroOnFloorY);
    ASSERT_TRUE(h.WriteScreenshot(dir + "level4_room2.png"));
    Visit(h, 2, 40, gen::kL4LandingTop - 31);
    ASSERT_TRUE(h.WriteScreenshot(dir + "level4_room3.png"));

    // The altar's text, read before any stone is laid.
    Visit(h, 1, gen::kL4Altar.left, gen::kL4DoorLedgeTop - 31);
    ASSERT_EQ(g.target, FindInRoom<CExamineObject>(g, 1));
    Press(h, kAction);
    Press(h, kReturn);
    ASSERT_EQ(h.State(), StateTextBox);
    h.Step();
    ASSERT_TRUE(h.WriteScreenshot(dir + "level4_altar_text.png"));
    Press(h, kEscape);
    Press(h, kEscape);
    ASSERT_EQ(h.State(), StatePlay);

    // The stones close-up at its start, then with a tile picked up.
    for (int n = 1; n <= 4; ++n) ASSERT_TRUE(CarryEvery(g, gen::MysticStonesName(n)));
    auto* puzzle = FindInRoom<CMysticStonesPuzzle>(g, 1);
    ASSERT_NE(puzzle, nullptr);
    Visit(h, 1, 356, gen::kL4PuzzleLedgeTop - 31);
    ASSERT_EQ(g.target, puzzle);
    Press(h, kAction);
    Press(h, kReturn);
    ASSERT_EQ(h.State(), StateCloseUp);
    h.MoveMouseTo(620, 460);
    h.Step(2);
    ASSERT_TRUE(h.WriteScreenshot(dir + "level4_stones_start.png"));
    const RECT tile = puzzle->PositionRect(puzzle->PositionOf(1));
    h.Click((tile.left + tile.right) / 2, (tile.top + tile.bottom) / 2);
    ASSERT_EQ(puzzle->GetSelectedTile(), 2);
    h.MoveMouseTo(620, 460);
    h.Step(2);
    ASSERT_TRUE(h.WriteScreenshot(dir + "level4_stones_selected.png"));
    EXPECT_FALSE(h.Ended());
}

}  // namespace
}  // namespace e2e
