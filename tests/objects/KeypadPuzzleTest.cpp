// The two puzzles worked on ten digit keys: the level-3 coded door and the
// level-5 safe.
#include <gtest/gtest.h>

#include <vector>

#include "CloseUpFixture.h"
#include "objects/CodedDoor.h"
#include "objects/SafePuzzle.h"
#include "tools/Catalogue.h"

namespace {

using closeuptest::CloseUpTest;
using objtest::Same;
using objtest::Show;

constexpr int kOk = 1;
constexpr int kBack = 0;
int Key(int digit) { return digit + 2; }

using CodedDoorTest = CloseUpTest;

TEST_F(CodedDoorTest, LevelDefaults) {
    CCodedDoor door;
    Prepare(door);
    EXPECT_EQ(door.GetType(), TypeCloseUpPuzzle);
    EXPECT_TRUE(Same(door.GetRect(), {582, 55, 595, 106}));
    EXPECT_EQ(door.GetMenuIndex(), 6);
    EXPECT_EQ(door.GetImageName(), "door_keyL.png");
    EXPECT_EQ(door.GetSoundName(), "door_move.wav");
    EXPECT_EQ(door.GetSound2Name(), "door_stop.wav");
    EXPECT_EQ(door.GetRequiredItems().GetCount(), 0);
    EXPECT_EQ(door.GetLinkActors().GetCount(), 0);
    EXPECT_EQ(door.GetRewardItemName(), "");
    EXPECT_EQ(door.SetItemImage(0, 5), 1);
}

TEST_F(CodedDoorTest, KeypadHotSpotsMatchTheBoardPicture) {
    CCodedDoor door;
    Prepare(door);
    const std::vector<RECT> spots = Spots(door);
    ASSERT_EQ(spots.size(), 12u);
    const RECT keys[10] = {{365, 281, 377, 293}, {350, 266, 362, 278}, {365, 266, 377, 278},
                           {380, 266, 392, 278}, {350, 251, 362, 263}, {365, 251, 377, 263},
                           {380, 251, 392, 263}, {350, 236, 362, 248}, {365, 236, 377, 248},
                           {380, 236, 392, 248}};
    for (int d = 0; d < 10; ++d) EXPECT_TRUE(Same(spots[Key(d)], keys[d])) << d << " " << Show(spots[Key(d)]);
    // The board's picture fills its place exactly, so its keys stand under the hot spots.
    const int board = gfx->LoadImage("l3_codeddoorback.jpg");
    EXPECT_EQ(gfx->GetImageWidth(board), CCodedDoor::kBoardRect.right - CCodedDoor::kBoardRect.left);
    EXPECT_EQ(gfx->GetImageHeight(board), CCodedDoor::kBoardRect.bottom - CCodedDoor::kBoardRect.top);
}

// A door saved while it slides used to stay half closed after a load.
TEST_F(CodedDoorTest, ADoorSavedWhileItSlidesIsReadBackOpen) {
    CCodedDoor door;
    Prepare(door);
    for (int d : CCodedDoor::kCombination) Click(door, Key(d));
    ASSERT_EQ(Click(door, kOk), ClickLeave);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(door.Update(*gfx, *snd, *timer), 1);
    ASSERT_EQ(door.GetRect().bottom, 96);
    ASSERT_TRUE(Write(door));
    for (bool engines : {true, false}) {
        CCodedDoor back;
        ASSERT_TRUE(Read(back, engines));
        EXPECT_TRUE(Same(back.GetRect(), {582, 55, 595, 72})) << Show(back.GetRect());
        EXPECT_EQ(back.IsActive(), 0);
        EXPECT_EQ(back.IsOpening(), 0);
        EXPECT_EQ(back.GetMenuIndex(), 6);
        EXPECT_EQ(back.Entry().At(0), -1) << "the entry is not saved";
        if (engines) {
            ASSERT_EQ(back.Update(*gfx, *snd, *timer), 1);
            EXPECT_TRUE(Same(back.GetRect(), {582, 55, 595, 72}));
        }
        back.ReleaseImages(*gfx);
    }
    // A closed door keeps its full height.
    CCodedDoor closed;
    Prepare(closed);
    ASSERT_TRUE(Write(closed));
    CCodedDoor back;
    ASSERT_TRUE(Read(back, false));
    EXPECT_TRUE(Same(back.GetRect(), {582, 55, 595, 106})) << Show(back.GetRect());
    EXPECT_EQ(back.IsActive(), 1);
}

TEST_F(CodedDoorTest, TheCombinationAndOkOpenTheDoorAndLeave) {
    CCodedDoor door;
    Prepare(door);
    for (int d : CCodedDoor::kCombination) {
        EXPECT_EQ(Click(door, Key(d)), ClickNone);
        EXPECT_EQ(door.IsActive(), 1) << "keys alone never open it";
    }
    EXPECT_EQ(Click(door, kOk), ClickLeave);
    EXPECT_EQ(door.IsActive(), 0);
    EXPECT_EQ(door.IsOpening(), 1);

    // In the room: a pixel a frame while the move sound loops, then the stop.
    const int loops = Calls("loop", "door_move.wav");
    const int stops = Plays("door_stop.wav");
    for (int frame = 1; frame <= 34; ++frame) {
        ASSERT_EQ(door.Update(*gfx, *snd, *timer), 1);
        EXPECT_EQ(door.GetRect().bottom, 106 - frame) << frame;
    }
    EXPECT_EQ(door.IsOpening(), 1);
    ASSERT_EQ(door.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(door.IsOpening(), 0);
    EXPECT_TRUE(Same(door.GetRect(), {582, 55, 595, 72})) << Show(door.GetRect());
    EXPECT_EQ(Calls("loop", "door_move.wav"), loops + 1);
    EXPECT_EQ(Plays("door_stop.wav"), stops + 1);
    ASSERT_EQ(door.Update(*gfx, *snd, *timer), 1);
    EXPECT_TRUE(Same(door.GetRect(), {582, 55, 595, 72}));
}

TEST_F(CodedDoorTest, WrongShortAndOverlongEntries) {
    CCodedDoor door;
    Prepare(door);
    // Four digits of the right code: OK empties the entry silently.
    for (int i = 0; i < 4; ++i) Click(door, Key(CCodedDoor::kCombination[i]));
    const int clicks = Plays("select.wav");
    EXPECT_EQ(Click(door, kOk), ClickNone);
    EXPECT_EQ(Plays("select.wav"), clicks);
    for (int p = 0; p < 5; ++p) EXPECT_EQ(door.Entry().At(p), -1);
    EXPECT_EQ(door.IsActive(), 1);

    // Five keys fill the places; a sixth changes nothing but still pauses.
    for (int d : CCodedDoor::kCombination) Click(door, Key(d));
    const uint32_t before = Now();
    EXPECT_EQ(Click(door, Key(0)), ClickNone);
    EXPECT_EQ(Now() - before, 150u);
    for (int p = 0; p < 5; ++p) EXPECT_EQ(door.Entry().At(p), CCodedDoor::kCombination[p]);

    // Go back keeps the entry, and OK still opens the door.
    EXPECT_EQ(Click(door, kBack), ClickLeave);
    EXPECT_EQ(Click(door, kOk), ClickLeave);
    EXPECT_EQ(door.IsActive(), 0);
    EXPECT_EQ(Click(door, 40), ClickNone);
}

TEST_F(CodedDoorTest, DrawsTheBoardTheDigitsAndTheHoveredKey) {
    CCodedDoor door;
    Prepare(door);
    Click(door, Key(3));
    const RECT key = HoverChange(door, Key(5));
    EXPECT_TRUE(Same(key, CCodedDoor::KeyRect(5))) << Show(key);

    // The entered digits at (325 + 21 i, 302).
    CCodedDoor fresh;
    Prepare(fresh);
    ASSERT_EQ(fresh.DrawCloseUp(*gfx), 1);
    const auto empty = Screen();
    door.SetHoverIndex(-1);
    ASSERT_EQ(door.DrawCloseUp(*gfx), 1);
    const RECT digit = Changed(empty, Screen());
    EXPECT_GE(digit.left, 325);
    EXPECT_LT(digit.right, 346);
    EXPECT_GE(digit.top, 302);
}

using SafeTest = CloseUpTest;

TEST_F(SafeTest, LevelDefaultsAndKeys) {
    CSafePuzzle safe;
    Prepare(safe);
    EXPECT_TRUE(Same(safe.GetRect(), {51, 296, 75, 327}));
    EXPECT_EQ(safe.GetMenuIndex(), 6);
    EXPECT_EQ(safe.GetRewardItemName(), "Bearing");
    EXPECT_EQ(safe.GetImageName(), "l5_safe.png");
    const std::vector<RECT> spots = Spots(safe);
    ASSERT_EQ(spots.size(), 12u);
    for (int d = 0; d < 10; ++d)
        EXPECT_TRUE(Same(spots[Key(d)], {311 + 14 * d, 330, 323 + 14 * d, 342})) << d;
    const int board = gfx->LoadImage("l5_safeback.jpg");
    EXPECT_EQ(gfx->GetImageWidth(board), 192);
    EXPECT_EQ(gfx->GetImageHeight(board), 279);
    // The lit key stands one pixel inside its hot spot at top and bottom.
    EXPECT_TRUE(Same(HoverChange(safe, Key(4)), {367, 331, 379, 341})) << Show(HoverChange(safe, Key(4)));
}

TEST_F(SafeTest, TheCluesCombinationOpensItWithTheReward) {
    // The safe-code pictures of the generator show the safe's own digits.
    for (int p = 0; p < 5; ++p) EXPECT_EQ(gen::kSafeCombination[p], CSafePuzzle::kCombination[p]);

    CSafePuzzle safe;
    Prepare(safe);
    // Wrong first: emptied, still closed.
    for (int d : {1, 2, 3, 4, 5}) Click(safe, Key(d));
    EXPECT_EQ(Click(safe, kOk), ClickNone);
    EXPECT_EQ(safe.IsActive(), 1);
    EXPECT_EQ(safe.Entry().At(0), -1);

    const int clicks = Plays("select.wav");
    const uint32_t before = Now();
    for (int d : CSafePuzzle::kCombination) EXPECT_EQ(Click(safe, Key(d)), ClickNone);
    EXPECT_EQ(Now() - before, 5u * 150u);
    EXPECT_EQ(Plays("select.wav"), clicks + 5);
    EXPECT_EQ(Click(safe, kBack), ClickLeave);  // keeps the digits
    EXPECT_EQ(Click(safe, kOk), ClickSolvedWithReward);
    EXPECT_EQ(safe.IsActive(), 0);
}

TEST_F(SafeTest, RoomShowsTheClosedThenTheOpenSafe) {
    CSafePuzzle safe;
    Prepare(safe);
    const int picture = MakeCoded(48, 31);
    safe.SetImageId(picture);
    Clear();
    ASSERT_EQ(safe.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(SourceAt(51, 296).x, 0);
    safe.SetActive(0);
    Clear();
    ASSERT_EQ(safe.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(SourceAt(51, 296).x, 24);

    // A picture no wider than the safe always shows its left part.
    safe.SetImageId(MakeCoded(24, 31));
    Clear();
    ASSERT_EQ(safe.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(SourceAt(51, 296).x, 0);
}

}  // namespace
