// Level 5 as a player meets it, written as screenshots (PNG files in
// "screenshots/" beside the test program) for a person to look at: both
// rooms, the ladder set up, every sign's text, the note's two pictures and
// the two close-ups as they open.
#include <gtest/gtest.h>

#include <string>

#include "actors/UsableActor.h"
#include "objects/CloseUpPuzzle.h"
#include "objects/CubePuzzle.h"
#include "objects/ExamineObject.h"
#include "objects/LadderSpot.h"
#include "objects/PickupItem.h"
#include "objects/SafePuzzle.h"
#include "shell/Game.h"
#include "support/Harness.h"
#include "support/ScreenshotDir.h"
#include "tools/levels/LevelDesign.h"
#include "world/Hero.h"
#include "world/HeroBox.h"

namespace {

template <class T>
T* Find(CGame& g, int room) {
    for (CActor* a : g.roomActors[room])
        if (auto* found = dynamic_cast<T*>(a)) return found;
    return nullptr;
}

// Every carried cube's picture handed to the puzzle, as touching it does.
void HandOverCubes(CGame& g, CCubePuzzle& puzzle) {
    for (int r = 0; r < g.roomCount; ++r)
        for (CActor* a : g.roomActors[r]) {
            CPickupItem* item = CPickupItem::FromActor(a);
            if (item == nullptr || item->GetName().rfind("Puzzle Cube ", 0) != 0) continue;
            puzzle.SetItemImage(std::stoi(item->GetName().substr(12)) - 1, item->GetImageId());
        }
}

TEST(Level5Screenshots, RoomsSignsNoteAndCloseUps) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    CGame& g = h.Game();
    h.Click(330, 278);  // New game
    h.Step(150);
    ASSERT_EQ(h.State(), StatePlay);
    g.level = 5;
    g.state = StateLoadLevel;
    h.Step(150);
    ASSERT_EQ(h.State(), StatePlay);
    ASSERT_EQ(g.level, 5);
    ASSERT_EQ(g.enteringEffectOn, 0);
    const std::string dir = ScreenshotDir();

    for (int room = 0; room < g.roomCount; ++room) {
        g.currentRoom = room;
        // Where he comes into the room: the start, or the pad's arrival.
        PlaceHero(*g.hero, room == 0 ? 40.0f : 595.0f, static_cast<float>(gen::kHeroOnFloorY));
        h.Step(3);
        ASSERT_TRUE(h.WriteScreenshot(dir + "level5_room" + std::to_string(room + 1) + ".png"));
        // Each sign's text as the text box shows it.
        int sign = 0;
        for (CActor* a : g.roomActors[room]) {
            if (a->GetType() != TypeUsableActor) continue;
            auto* usable = static_cast<CUsableActor*>(a);
            if (!usable->HasText()) continue;
            g.textBoxText = usable->GetText();
            g.state = StateTextBox;
            h.Step();
            ASSERT_TRUE(h.WriteScreenshot(dir + "level5_room" + std::to_string(room + 1) + "_sign" +
                                          std::to_string(++sign) + ".png"));
            g.state = StatePlay;
            h.Step();
        }
    }

    // The ladder set up at its spot.
    g.currentRoom = 0;
    auto* spot = Find<CLadderSpot>(g, 0);
    ASSERT_NE(spot, nullptr);
    spot->SetActive(0);
    h.Step(3);
    ASSERT_TRUE(h.WriteScreenshot(dir + "level5_room1_ladder_set_up.png"));

    // The note's two pictures.
    g.currentRoom = 1;
    auto* note = Find<CExamineObject>(g, 1);
    ASSERT_NE(note, nullptr);
    for (const auto& [picture, name] : {std::pair{note->GetSmallPicture(), "small"}, std::pair{note->GetLargePicture(), "large"}}) {
        g.pictureImage = picture;
        g.pictureReturnState = StatePlay;
        ASSERT_EQ(g.InitPictureView(), 1);
        h.Step();
        ASSERT_TRUE(h.WriteScreenshot(dir + "level5_note_" + name + ".png"));
        g.state = StatePlay;
        h.Step();
    }

    // The close-ups as they open.
    auto* cubes = Find<CCubePuzzle>(g, 1);
    ASSERT_NE(cubes, nullptr);
    HandOverCubes(g, *cubes);
    ASSERT_EQ(g.OpenCloseUp(*cubes), 1);
    h.MoveMouseTo(600, 460);
    h.Step(2);
    ASSERT_TRUE(h.WriteScreenshot(dir + "level5_closeup_cubes.png"));
    g.state = StatePlay;
    h.Step();
    auto* safe = Find<CSafePuzzle>(g, 1);
    ASSERT_NE(safe, nullptr);
    ASSERT_EQ(g.OpenCloseUp(*safe), 1);
    h.MoveMouseTo(600, 460);
    h.Step(2);
    ASSERT_TRUE(h.WriteScreenshot(dir + "level5_closeup_safe.png"));
    // A key under the mouse, lit.
    const RECT key = CSafePuzzle::KeyRect(5);
    h.MoveMouseTo((key.left + key.right) / 2, (key.top + key.bottom) / 2);
    h.Step(2);
    ASSERT_TRUE(h.WriteScreenshot(dir + "level5_closeup_safe_key5_lit.png"));
    EXPECT_FALSE(h.Ended());
}

}  // namespace
