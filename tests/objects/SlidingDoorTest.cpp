/*
 * Drives the sliding, locked and dynamite doors through opening, drawing, sound, saving and
 * contact with the hero. The sliding door gets the most attention: Trigger or OnUsed only starts
 * the rise, and the Update calls that follow move the lower edge, run the sounds and end the
 * slide. Its tests therefore count frames and compare rectangles and sound calls before and after.
 * The last part places each door in a room and runs the contact pass once while it is closed and
 * once after it is opened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ObjectFixture.h"
#include "objects/DynamiteDoor.h"
#include "objects/LockedDoor.h"
#include "objects/SlidingDoor.h"
#include "world/PlayRoom.h"

namespace {

using objtest::ObjectTest;

class SlidingDoorTest : public ObjectTest {
protected:
    // The picture is always 20 by 40, whatever height the door gets, so a draw has to scale it.
    // The door's top stays at 100, which makes the bottom edge 100 plus the height that is left.
    void Build(CSlidingDoor& door, int height) {
        door.SetRect(100, 100, 120, 100 + height);
        door.SetImageId(MakeCoded(20, 40));
        door.SetSoundId(Sound("m_wobble.wav"));
        door.SetSound2Id(Sound("explosion1.wav"));
        door.SetSoundEnabled(1);
    }
    // Stops at the first update that fails, so a result of 1 means that all n frames succeeded.
    int Frames(CSlidingDoor& door, int n) {
        for (int i = 0; i < n; ++i)
            if (!door.Update(*gfx, *snd, *timer)) return 0;
        return 1;
    }
};

TEST_F(SlidingDoorTest, RisesAPixelAFrameAndStopsSeventeenTall) {
    CSlidingDoor door;
    Build(door, 60);
    EXPECT_EQ(door.Trigger(nullptr), 0);
    EXPECT_EQ(door.IsActive(), 0);
    EXPECT_EQ(door.IsOpened(), 1);
    // 60 - 43 = 17, so the door has its final height here but still counts as sliding.
    ASSERT_EQ(Frames(door, 43), 1);
    EXPECT_EQ(door.GetRect().bottom, 117);
    EXPECT_EQ(door.IsSliding(), 1);
    // It takes one more frame to find that there is nothing left to rise; this one ends the slide
    // without moving the edge.
    ASSERT_EQ(Frames(door, 1), 1);
    EXPECT_EQ(door.GetRect().bottom, 117);
    EXPECT_EQ(door.IsSliding(), 0);
    // The whole picture is squeezed into what is left of the door.
    Clear();
    ASSERT_EQ(Frames(door, 1), 1);
    EXPECT_TRUE(objtest::Same(Drawn(), {100, 100, 120, 117})) << objtest::Show(Drawn());
    // Row 16 of the 17 drawn rows comes from picture row 16 x 40 / 17 = 37.6, cut to 37. A picture
    // cropped instead of squeezed would not give this row.
    EXPECT_EQ(SourceAt(100, 116).y, 37);
}

TEST_F(SlidingDoorTest, AtFiveFramesASecondEveryThirdFrameMoves) {
    timer->SetFrameRate(5.0f);
    CSlidingDoor door;
    Build(door, 60);
    // OnUsed starts the same rise as Trigger, so an item opens this door as well as a link.
    door.OnUsed();
    ASSERT_EQ(Frames(door, 2), 1);
    EXPECT_EQ(door.GetRect().bottom, 160);
    ASSERT_EQ(Frames(door, 1), 1);
    EXPECT_EQ(door.GetRect().bottom, 159);
    ASSERT_EQ(Frames(door, 3), 1);
    EXPECT_EQ(door.GetRect().bottom, 158);
}

TEST_F(SlidingDoorTest, SoundsLoopWhileRisingAndStopAtTheTop) {
    CSlidingDoor door;
    Build(door, 30);
    const int loops = Calls("loop", "m_wobble.wav");
    const int stops = Calls("stop", "m_wobble.wav");
    const int rewinds = Calls("rewind", "m_wobble.wav");
    const int clunks = Plays("explosion1.wav");
    door.Trigger(nullptr);
    // From 30 to 17 takes 13 frames and the stop one more, so 20 frames cover the whole rise with
    // some to spare. The loop is counted once for all of them: it is started once and not on each
    // frame.
    ASSERT_EQ(Frames(door, 20), 1);
    EXPECT_EQ(Calls("loop", "m_wobble.wav"), loops + 1);
    EXPECT_EQ(Plays("explosion1.wav"), clunks + 1);
    EXPECT_EQ(Calls("stop", "m_wobble.wav"), stops + 1);
    EXPECT_EQ(Calls("rewind", "m_wobble.wav"), rewinds + 1);

    // Fired again when open: the loop starts and at once gives way to the stop.
    door.Trigger(nullptr);
    ASSERT_EQ(Frames(door, 1), 1);
    EXPECT_EQ(Calls("loop", "m_wobble.wav"), loops + 2);
    EXPECT_EQ(Plays("explosion1.wav"), clunks + 2);
    EXPECT_EQ(Calls("stop", "m_wobble.wav"), stops + 2);
    // The second opening must not take the door below its final height.
    EXPECT_EQ(door.GetRect().bottom - door.GetRect().top, 17);
    EXPECT_EQ(door.IsSliding(), 0);
}

// The record holds `opened` and the rectangle, not the rise: a door read
// back opened and not yet fully risen rises on with its loop; any other door
// stays as it was read, a closed one waiting for its link or item.
TEST_F(SlidingDoorTest, ARecordReadsBackRisingOnlyWhenOpenedAndPartRisen) {
    struct Case {
        const char* what;
        int risen;  // pixels risen before the save; -1 never opened
        bool active;
        bool risesOn;
    };
    // A closed door may be inactive too, so the active flag alone cannot tell an opened door from
    // one that waits for its link. The stored opened value makes that difference, and the height
    // then decides whether there is still a way to rise.
    const Case cases[] = {
        {"saved mid-rise", 20, false, true},
        {"saved fully open", 43, false, false},
        {"closed and inactive, opened by a link", -1, false, false},
        {"closed and active", -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSlidingDoor door;
        door.SetRect(10, 10, 30, 70);
        door.SetImageName("l1_slight.png");
        door.SetSoundName("m_wobble.wav");
        door.SetActive(c.active ? 1 : 0);
        if (c.risen >= 0) {
            door.Trigger(nullptr);
            // Sets the height by hand instead of running frames, as if the door had risen that
            // far: 20 pixels leave the bottom at 50, 43 leave it at 27.
            door.SetRect(10, 10, 30, 70 - c.risen);
        }
        ASSERT_TRUE(Write(door));
        CSlidingDoor back;
        back.SetSoundEnabled(1);
        ASSERT_TRUE(Read(back));
        images.push_back(back.GetImageId());
        sounds.push_back(back.GetSoundId());
        EXPECT_TRUE(gfx->FindImage(back.GetImageId())->IsKeyed());
        EXPECT_EQ(back.IsOpened(), c.risen >= 0 ? 1 : 0);
        EXPECT_EQ(back.IsActive(), c.active ? 1 : 0);
        EXPECT_EQ(back.IsSliding(), c.risesOn ? 1 : 0);
        // Counted after the read, so the loop has to start in the first update and not while the
        // record is being read.
        const int loops = Calls("loop", "m_wobble.wav");
        ASSERT_EQ(Frames(back, 1), 1);
        EXPECT_EQ(Calls("loop", "m_wobble.wav"), loops + (c.risesOn ? 1 : 0));
        // With the frame before it that makes 50, more than the 40 - 17 = 23 pixels the half-risen
        // door still has to go, plus the frame that ends the slide.
        ASSERT_EQ(Frames(back, 49), 1);
        EXPECT_EQ(back.GetRect().bottom, c.risen >= 0 ? 10 + 17 : 70);
        EXPECT_EQ(back.IsSliding(), 0);
    }
    CSlidingDoor blind;
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 1);  // nothing to draw is no failure
}

TEST_F(SlidingDoorTest, MenusOfTheThreeDoors) {
    CSlidingDoor sliding;
    CLockedDoor locked;
    CDynamiteDoor dynamite;
    CUsableActor* doors[] = {&sliding, &locked, &dynamite};
    // Entries 0, 1, 2 of a three-entry menu.
    const int expected[3][3] = {{ActionUseItem, ActionShowText, ActionNone},
                                {ActionUseItem, ActionShowText, ActionNone},
                                {ActionUseItem, ActionNone, ActionNone}};
    for (int d = 0; d < 3; ++d) {
        doors[d]->SetMenuIndex(1);
        // Each pass builds a new menu with entry s highlighted; Activate answers by that entry's
        // place in the menu, not by its text.
        for (int s = 0; s < 3; ++s) {
            auto menu = Menu(3, s);
            doors[d]->SetMenu(menu.get());
            EXPECT_EQ(doors[d]->Activate(), expected[d][s]) << "door " << d << " entry " << s;
        }
        // The last menu is gone once its pass ends, so the door must not go on pointing to it.
        doors[d]->SetMenu(nullptr);
    }
}

TEST_F(SlidingDoorTest, LockedDoorOpensForGoodEvenWhenNotOneShot) {
    CLockedDoor door;
    door.SetOneShot(0);
    door.SetRect(100, 100, 110, 150);
    door.SetImageId(MakeCoded(25, 50));
    // Unlike the sliding door, this one ignores a trigger and stays active until an item is used
    // on it.
    EXPECT_EQ(door.Trigger(nullptr), 0);
    EXPECT_EQ(door.IsActive(), 1);
    EXPECT_EQ(door.OnUsed(), 0);
    EXPECT_EQ(door.IsActive(), 0);
    // The open frame is the rest of the picture after the door's width.
    ASSERT_EQ(door.Update(*gfx, *snd, *timer), 1);
    // The door is 10 wide and the picture 25, so the open frame begins at picture column 10.
    EXPECT_EQ(SourceAt(100, 100).x, 10);
}

// Opening and blocking in the game's contact pass: the hero walks into the
// door from its left, before and after the door is opened.
struct DoorCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores only.
    const char* name;
    std::function<std::unique_ptr<CUsableActor>()> make;
    std::function<void(CUsableActor&)> open;
    bool triggerOpens;    // a link's trigger opens it as well
    bool solidWhenOpen;   // the hero is held out after opening
};

class DoorBlocking : public worldtest::PlayRoom, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(DoorBlocking, TargetWhileClosedThenOpenedByTheRightMeans) {
    const DoorCase& c = GetParam();
    auto menu = AddMenu({{"Use", MenuItemEnabled}, {"Look", MenuItemEnabled}});
    ASSERT_NE(menu, nullptr);
    std::unique_ptr<CUsableActor> made = c.make();
    made->SetMenuIndex(1);
    made->SetMenu(menu);
    CUsableActor* door = Add(std::move(made));
    // A copy, so it keeps the closed door's rectangle whatever opening does to the actor.
    const RECT d = door->GetRect();
    const float x = static_cast<float>(d.left - 10);
    const float y = static_cast<float>(d.bottom - 30);

    Place(x, y, HeroStanding);
    g->CollideHeroWithActors();
    EXPECT_EQ(g->target, door);
    // The right edge lies just past the last pixel, so the hero may touch the door, right equal to
    // d.left, but not overlap it.
    EXPECT_LT(HeroRect().right, d.left + 1);

    // A link's trigger opens only the sliding door.
    door->Trigger(nullptr);
    EXPECT_EQ(door->IsActive() == 0, c.triggerOpens);
    if (!c.triggerOpens) c.open(*door);
    EXPECT_EQ(door->IsActive(), 0);

    // The first pass may have pushed the hero back, so he is placed at the same spot again before
    // the second.
    Place(x, y, HeroWalking);
    g->CollideHeroWithActors();
    // An opened door is no longer offered as a target, even where it still blocks the way.
    EXPECT_EQ(g->target, nullptr);
    // No update runs between opening and this pass, so the sliding door still has its full height
    // here. The door's rectangle is read afresh for the solid case; where the way is free, the
    // hero must not have been moved at all.
    if (c.solidWhenOpen)
        EXPECT_LT(HeroRect().right, door->GetRect().left + 1);
    else
        EXPECT_EQ(HeroRect().left, static_cast<int>(x));
}

// The three doors cover the combinations that occur: opened by a trigger and solid, opened by an
// item only and passable, opened by an item only and solid.
INSTANTIATE_TEST_SUITE_P(
    Doors, DoorBlocking,
    ::testing::Values(
        DoorCase{"SlidingDoorRisesButStillBlocks",
                 [] {
                     auto door = std::make_unique<CSlidingDoor>();
                     door->SetRect(200, 100, 210, 160);
                     return std::unique_ptr<CUsableActor>(std::move(door));
                 },
                 [](CUsableActor& door) { door.OnUsed(); }, true, true},
        DoorCase{"LockedDoorIsPassedOnceUnlocked",
                 [] {
                     auto door = std::make_unique<CLockedDoor>();
                     door->SetRect(200, 100, 210, 160);
                     return std::unique_ptr<CUsableActor>(std::move(door));
                 },
                 [](CUsableActor& door) { door.OnUsed(); }, false, false},
        DoorCase{"DynamiteDoorLeavesSolidRubble",
                 [] {
                     auto door = std::make_unique<CDynamiteDoor>();
                     door->SetRect(360, 191, 370, 259);
                     return std::unique_ptr<CUsableActor>(std::move(door));
                 },
                 [](CUsableActor& door) { door.OnUsed(); }, false, true}),
    [](const ::testing::TestParamInfo<DoorCase>& info) { return std::string(info.param.name); });

}  // namespace
