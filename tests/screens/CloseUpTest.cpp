// The close-up screen on the headless game: a puzzle in a room built in
// code, the mouse scripted frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objects/AssemblyPuzzle.h"
#include "objects/CloseUpPuzzle.h"
#include "objects/PickupItem.h"
#include "objects/TrophyPuzzle.h"
#include "sound/SoundEngine.h"
#include "world/PlayRoom.h"

namespace {

using worldtest::PlayRoom;
using worldtest::ProbeActor;

// Answers every click with a set result and counts what the screen does.
class ProbePuzzle : public CCloseUpPuzzle {
public:
    int SetItemImage(int, int) override { return 1; }
    // Loads just the pictures and sounds the base class needs for its screen; the probe has none
    // of its own.
    int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int) override { return LoadCloseUpImages(gfx, snd); }
    // Returns the preset answer whatever the index, so a test picks the outcome through answer and
    // reads from clicks which spot the screen reported.
    HotSpotClickResult OnHotSpotClick(int index, CSoundEngine&) override {
        clicks.push_back(index);
        return answer;
    }
    // Counts and then hands on to the base class, so the drag state the tests read is the real
    // one.
    void BeginDrag(int x, int y, CGraphicsEngine& gfx, CSoundEngine& snd) override {
        ++begins;
        CCloseUpPuzzle::BeginDrag(x, y, gfx, snd);
    }
    int DrawCloseUp(CGraphicsEngine& gfx) override {
        ++draws;
        return CCloseUpPuzzle::DrawCloseUp(gfx);
    }
    // 2 and 3 touch at x 300; 4 lies inside 2.
    int BuildHotSpots(CLinkedList<RECT>& spots) override {
        // The base class adds its own spots first, 0 and 1, so the probe's begin at 2. The
        // arguments are left, right, top, bottom: the second spot spans x 300 to 400 and y 200 to
        // 300. A failed step ends the chain and makes the result 0.
        return CCloseUpPuzzle::BuildHotSpots(spots) && AddHotSpot(spots, 200, 300, 200, 300) &&
               AddHotSpot(spots, 300, 400, 200, 300) && AddHotSpot(spots, 210, 290, 210, 290);
    }
    // Set this before the click under test; until then a click is recorded and changes nothing.
    HotSpotClickResult answer = ClickNone;
    std::vector<int> clicks;
    int begins = 0;
    int draws = 0;
};

class CloseUpScreenTest : public PlayRoom {
protected:
    CloseUpScreenTest() : PlayRoom(true) {}
    void SetUp() override {
        PlayRoom::SetUp();
        FloorUnder(100.0f);
        // Add takes the ownership and hands back a plain pointer, which serves the tests without
        // deleting anything.
        puzzle = Add(std::make_unique<ProbePuzzle>());
        ASSERT_EQ(puzzle->LoadResources(*g->graphics, *g->sound, 0), 1);
    }
    // Five spots are the two of the base class and the probe's three. Opening again without
    // emptying the list would show up here.
    void Open() {
        ASSERT_EQ(g->OpenCloseUp(*puzzle), 1);
        ASSERT_EQ(g->state, StateCloseUp);
        ASSERT_EQ(g->hotSpots.GetCount(), 5);
    }
    // Adds an item to a room and, if asked, puts it into the hero's hands. Uses EXPECT because
    // ASSERT needs a function that returns void.
    CPickupItem* Item(const std::string& name, int room = 0, bool carried = false) {
        auto item = std::make_unique<CPickupItem>();
        EXPECT_EQ(item->SetName(name), 1);
        CPickupItem* raw = Add(std::move(item), room);
        if (carried) {
            raw->SetCollected();
            raw->SetHidden(1);
            // Carried entries name an item by room and position, both from 0. Add has just
            // appended this one, so it is the last of its room.
            EXPECT_EQ(g->AddCarriedItem(room, g->roomActors[room].GetCount() - 1), 1);
        }
        return raw;
    }
    void ClickAt(int x, int y) { h.Click(x, y); }
    // A running total since the harness started counting, so tests compare it with a value taken
    // just before the action.
    int Clicks() const { return h.CountPlays("click.wav"); }

    ProbePuzzle* puzzle = nullptr;
};

TEST_F(CloseUpScreenTest, OpeningBuildsTheHotSpotsAndLoadsTheHand) {
    // Leaves one stale spot in the list. Open expects five, so it fails with six if opening
    // appends instead of starting afresh.
    g->hotSpots.RemoveAll();
    CCloseUpPuzzle::AddHotSpot(g->hotSpots, 1, 2, 3, 4);
    Open();
    EXPECT_EQ(g->closeUpActor, puzzle);
    EXPECT_NE(g->cursorImage, -1);
    // A place off every spot, so the frame does nothing but draw.
    h.MoveMouseTo(500, 100);
    h.Step();
    EXPECT_EQ(puzzle->draws, 1);
    EXPECT_EQ(g->state, StateCloseUp);
}

TEST_F(CloseUpScreenTest, LeaveAndAcceptedAnswers) {
    Open();
    puzzle->answer = ClickAccepted;
    int clicks = Clicks();
    // The point lies in both 2 and 4, and the lower index gets the click. An accepted answer keeps
    // the screen open and draws the frame as usual.
    ClickAt(250, 250);
    EXPECT_EQ(g->state, StateCloseUp);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(puzzle->draws, 1);

    puzzle->answer = ClickLeave;
    clicks = Clicks();
    h.MoveMouseTo(60, 410);
    h.Step();  // the button is seen up between the two clicks
    const int draws = puzzle->draws;
    ClickAt(60, 410);
    // The leave button reaches the puzzle as an ordinary click on index 0; it is the answer that
    // closes the screen, not the index.
    EXPECT_EQ(puzzle->clicks, (std::vector<int>{2, 0}));
    EXPECT_EQ(g->state, StatePlay);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(puzzle->draws, draws) << "the frame that leaves draws no close-up";
}

TEST_F(CloseUpScreenTest, HoverEdgesOverlapsAndTheHoverSound) {
    Open();
    // A point on an edge is outside: with a spot from 200 to 300, neither x 200 nor y 300 hits.
    // Where spots overlap, the first in the list wins.
    const struct {
        int x, y;
        int hover;
    } cases[] = {
        {200, 250, -1},  // on the left edge of 2
        {250, 300, -1},  // on its bottom edge
        {250, 250, 2},   // inside 2 and 4: the lower index
        {350, 250, 3},
        {60, 410, 0},
        {60, 330, 1},
    };
    for (const auto& c : cases) {
        h.MoveMouseTo(c.x, c.y);
        h.Step();
        EXPECT_EQ(puzzle->GetHoverIndex(), c.hover) << c.x << "," << c.y;
        EXPECT_EQ(g->cursorOverHotSpot, c.hover != -1 ? 1 : 0);
    }

    // The hover sound plays on arriving and again only after a frame off every spot.
    h.MoveMouseTo(500, 100);
    h.Step();
    // Taken after a frame off every spot, so the next arrival is sure to count as new.
    const int bangs = h.CountPlays("s_bang.wav");
    h.MoveMouseTo(250, 250);
    h.Step();
    h.MoveMouseTo(350, 250);  // straight onto the touching spot
    h.Step();
    // One more, not two: going from 2 to 3 without a free frame between them stays silent, though
    // the hover index changes.
    EXPECT_EQ(h.CountPlays("s_bang.wav"), bangs + 1);
    h.MoveMouseTo(500, 100);
    h.Step();
    h.MoveMouseTo(350, 250);
    h.Step();
    EXPECT_EQ(h.CountPlays("s_bang.wav"), bangs + 2);
}

TEST_F(CloseUpScreenTest, DragsFollowTheHeldButtonAndAHotSpotActsOncePerPress) {
    Open();
    h.MoveMouseTo(600, 100);
    h.PressLeft();
    h.Step();
    EXPECT_EQ(puzzle->begins, 1);
    EXPECT_TRUE(puzzle->clicks.empty()) << "a press outside every hot spot reaches no click";
    h.MoveMouseTo(250, 250);
    // Three frames with the button held and the mouse moved begin no second drag. The start stays
    // at x 600 while the current point follows to 250.
    h.Step(3);
    EXPECT_EQ(puzzle->begins, 1);
    EXPECT_EQ(puzzle->IsDragging(), 1);
    EXPECT_EQ(puzzle->GetDragStart().x, 600);
    EXPECT_EQ(puzzle->GetDragCurrent().x, 250);
    EXPECT_TRUE(puzzle->clicks.empty()) << "dragged onto a hot spot: no press there";
    h.ReleaseLeft();
    h.Step();
    EXPECT_EQ(puzzle->IsDragging(), 0);

    // A press held over a hot spot for several frames is one click.
    h.PressLeft();
    h.Step(4);
    EXPECT_EQ(puzzle->clicks, (std::vector<int>{2}));
    EXPECT_EQ(puzzle->IsDragging(), 1);
    h.ReleaseLeft();
    h.Step();
    EXPECT_EQ(puzzle->clicks.size(), 1u);
}

// Each required name takes one carried item. "Key" removes the first of the two and leaves the
// other, "key" does not match because of its case, and "Missing" is passed over without stopping
// "Gem" from being taken.
TEST_F(CloseUpScreenTest, SolvedTakesRequiredItemsByExactNameAndFiresLinks) {
    Item("key", 0, true);
    Item("Key", 0, true);
    Item("Key", 0, true);
    Item("Gem", 0, true);
    ProbeActor* linked = AddProbe(TypeUsableActor, {});
    // Links count rooms and actors from 1, unlike carried entries. The probe was just appended, so
    // the number of actors is its link number.
    ASSERT_EQ(puzzle->AddLink(1, g->roomActors[0].GetCount()), 1);
    for (const char* name : {"Key", "Missing", "Gem"}) ASSERT_EQ(puzzle->AddRequiredItem(name), 1);
    Open();
    puzzle->answer = ClickSolved;
    const int clicks = Clicks();
    ClickAt(60, 330);
    EXPECT_EQ(g->state, StatePlay);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Carried(), (std::vector<std::string>{"key", "Key"}));
    EXPECT_EQ(linked->triggers, 1);
    // Solving without a reward shows no banner.
    EXPECT_EQ(g->bannerVisible, 0);
}

TEST_F(CloseUpScreenTest, SolvedWithRewardCollectsEveryItemOfTheNameAndShowsTheBanner) {
    // Opens the second room to the search; the reward is collected from both rooms, not just from
    // the one being played.
    g->roomCount = 2;
    Item("Key", 0, true);
    CPickupItem* first = Item("Bearing", 0);
    CPickupItem* other = Item("bearing", 1);
    CPickupItem* second = Item("Bearing", 1);
    ProbeActor* linked = AddProbe(TypeUsableActor, {});
    ASSERT_EQ(puzzle->AddLink(1, g->roomActors[0].GetCount()), 1);
    ASSERT_EQ(puzzle->AddRequiredItem("Key"), 1);
    puzzle->SetRewardItemName("Bearing");
    // Time left over from an earlier banner, which must not keep the new one from showing.
    g->bannerTimer = 3.0f;
    Open();
    puzzle->answer = ClickSolvedWithReward;
    ClickAt(60, 330);
    EXPECT_EQ(g->state, StatePlay);
    EXPECT_EQ(first->IsCollected(), 1);
    EXPECT_EQ(second->IsCollected(), 1);
    EXPECT_EQ(other->IsCollected(), 0);
    EXPECT_EQ(Carried(), (std::vector<std::string>{"Bearing", "Bearing"}));
    ASSERT_EQ(g->carriedRooms.GetCount(), 2);
    // The second item collected came from the second room, stored as 1 since carried rooms count
    // from 0. The items arrive in room order.
    EXPECT_EQ(*g->carriedRooms.Get(1), 1);
    EXPECT_EQ(g->bannerText, "Bearing");
    EXPECT_EQ(g->bannerVisible, 1);
    EXPECT_EQ(linked->triggers, 0) << "a reward fires no links";
}

// A reward name that matches no item is no error: the required key is still taken and the screen
// still closes, but there is no banner as nothing was collected.
TEST_F(CloseUpScreenTest, UnknownRewardCollectsNothingAndStillTakesTheItems) {
    Item("Key", 0, true);
    ASSERT_EQ(puzzle->AddRequiredItem("Key"), 1);
    puzzle->SetRewardItemName("Nowhere");
    Open();
    puzzle->answer = ClickSolvedWithReward;
    ClickAt(60, 330);
    EXPECT_EQ(g->state, StatePlay);
    EXPECT_TRUE(Carried().empty());
    EXPECT_EQ(g->bannerVisible, 0);
}

TEST_F(CloseUpScreenTest, CarriedEntryWithoutItemSetsTheQuitRequest) {
    // The room has no actor at position 40. The entry is accepted here, and the gap comes to light
    // only when solving looks up the carried names.
    ASSERT_EQ(g->AddCarriedItem(0, 40), 1);
    ASSERT_EQ(puzzle->AddRequiredItem("Key"), 1);
    Open();
    puzzle->answer = ClickSolved;
    h.MoveMouseTo(60, 330);
    h.PressLeft();
    // The frame is driven by hand, input first so that the press is seen, and the quit request is
    // read straight after the close-up's update.
    g->input->Update();
    g->UpdateCloseUp();
    EXPECT_EQ(g->quitRequested, 1);
    EXPECT_EQ(g->state, StatePlay);
    g->quitRequested = 0;
    h.ReleaseLeft();
}

// The whole road: the hero touches the podium carrying the trophies, opens
// it from its menu, solves it, and can target it no more.
class TrophyRoadTest : public PlayRoom {};

TEST_F(TrophyRoadTest, FromTheMenuToSolvedAndNoLongerTargetable) {
    FloorUnder(295.0f);
    Place(150.0f, 295.0f, HeroStanding);
    // Handed over whatever the case, taken away only by the exact name.
    const char* names[3] = {"Trophy 1", "trophy 2", "Trophy 3"};
    for (int t = 1; t <= 3; ++t) {
        auto item = std::make_unique<CPickupItem>();
        item->SetName(names[t - 1]);
        item->SetImageId(g->graphics->LoadImage("l2_trophy" + std::to_string(t) + ".png"));
        item->SetCollected();
        item->SetHidden(1);
        Add(std::move(item));
        // The items are the first actors added, so number t sits at position t - 1.
        ASSERT_EQ(g->AddCarriedItem(0, t - 1), 1);
    }
    ProbeActor* linked = AddProbe(TypeUsableActor, {});
    CActionMenu* menu = AddMenu({{"Put the trophies", MenuItemDisabled}, {"Look", MenuItemEnabled}});
    auto made = std::make_unique<CTrophyPuzzle>();
    made->SetSoundEnabled(1);
    ASSERT_EQ(made->LoadResources(*g->graphics, *g->sound, 0), 1);
    // Drops the lists the puzzle already has, so that the names and the link below are the only
    // ones it works with.
    made->ClearLists();
    for (int t = 1; t <= 3; ++t) made->AddRequiredItem("Trophy " + std::to_string(t));
    // Three items come before the probe, which makes it the fourth actor, counted from 1.
    made->AddLink(1, 4);  // the probe
    made->SetMenu(menu);
    CTrophyPuzzle* podium = Add(std::move(made));

    // One frame of touching the podium makes it the target and, with three trophies carried,
    // enables the menu's first entry.
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g->target, podium);
    EXPECT_EQ(menu->GetItem(0)->GetState(), MenuItemEnabled);

    // An ASSERT that fails inside a helper leaves only that helper; this wrapper ends the test
    // too, before it clicks on a screen that did not open.
    ASSERT_NO_FATAL_FAILURE(TakeFirstMenuEntry());
    ASSERT_EQ(g->state, StateCloseUp);
    // Two spots belong to the shared close-up, which leaves six for the homes and pedestals.
    EXPECT_EQ(g->hotSpots.GetCount(), 8);

    // The homes at the right, the pedestals below the trophies.
    for (int t = 0; t < 3; ++t) {
        // Picks up a trophy at its home, at y 190, 265 and 340 in turn; the second click sets it
        // down near the pedestal's lower edge. Places count from 1, so trophy 0 ends on place 1.
        h.Click(470, 190 + 75 * t);
        const RECT& p = CTrophyPuzzle::kPedestalSpots[t];
        h.Click((p.left + p.right) / 2, p.bottom - 5);
        EXPECT_EQ(podium->PlaceOf(t), t + 1);
    }
    h.Click(60, 330);
    EXPECT_EQ(g->state, StatePlay);
    EXPECT_EQ(podium->IsActive(), 0);
    // "trophy 2" was good enough to be handed over but differs from the required "Trophy 2", so it
    // stays with the hero.
    EXPECT_EQ(Carried(), (std::vector<std::string>{"trophy 2"}));
    EXPECT_EQ(linked->triggers, 1);

    // Back on the same spot as at the start: a solved podium is inactive and is not targeted
    // again.
    Place(150.0f, 295.0f, HeroStanding);
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g->target, nullptr);
}


TEST_F(TrophyRoadTest, TwoOfThreeItemsHandOverButEnableNothing) {
    FloorUnder(295.0f);
    Place(150.0f, 295.0f, HeroStanding);
    CActionMenu* menu = AddMenu({{"Put the trophies", MenuItemDisabled}});
    auto made = std::make_unique<CTrophyPuzzle>();
    ASSERT_EQ(made->LoadResources(*g->graphics, *g->sound, 0), 1);
    made->SetMenu(menu);
    CTrophyPuzzle* podium = Add(std::move(made));
    for (const char* name : {"Trophy 3", "Trophy 1"}) {
        auto item = std::make_unique<CPickupItem>();
        item->SetName(name);
        item->SetHidden(1);
        Add(std::move(item));
        // The podium was added first this time, so the positions come from the count and not from
        // the loop.
        ASSERT_EQ(g->AddCarriedItem(0, g->roomActors[0].GetCount() - 1), 1);
    }
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g->target, podium);
    // Touching still makes the podium the target; only the menu entry waits for the third trophy.
    EXPECT_EQ(menu->GetItem(0)->GetState(), MenuItemDisabled);
    EXPECT_EQ(g->quitRequested, 0);
}

TEST_F(TrophyRoadTest, OnLevelThreeAPuzzleStandsInTheWayLikeADoor) {
    // The puzzle at the hero's right: a standing hero keeps it as target with
    // his right edge on its left edge; solved, it still stands in the way.
    FloorUnder(295.0f);
    CActionMenu* menu = AddMenu({{"Enter the code", MenuItemEnabled}});
    auto made = std::make_unique<CTrophyPuzzle>();
    ASSERT_EQ(made->LoadResources(*g->graphics, *g->sound, 0), 1);
    made->ClearLists();
    made->SetMenu(menu);
    CTrophyPuzzle* door = Add(std::move(made));
    g->level = 3;
    // Solved or not, the puzzle stops the hero at the same place. Its left edge is at 153 and he
    // is 17 wide, so his own left edge ends at 136. Being active decides only whether he can
    // target it.
    for (int active : {1, 0}) {
        door->SetActive(active);
        Place(140.0f, 295.0f, HeroStanding);
        ASSERT_EQ(Frame(), 1);
        EXPECT_EQ(HeroRect().left, 153 - 17) << active;
        EXPECT_EQ(g->target, active ? door : nullptr);
    }
}

// The six parts carried to the puzzle, put together on its close-up with the
// mouse alone: each dragged to its place and turned there.
using AssemblyRoadTest = TrophyRoadTest;

TEST_F(AssemblyRoadTest, TheAssemblyIsDraggedAndTurnedToSolvedWithTheMouse) {
    FloorUnder(280.0f);
    Place(505.0f, 280.0f, HeroStanding);
    for (int i = 0; i < CAssemblyPuzzle::kParts; ++i) {
        auto item = std::make_unique<CPickupItem>();
        // Names and pictures come from the puzzle's own tables, so the items match what it asks
        // for.
        item->SetName(CAssemblyPuzzle::PartItemName(i));
        item->SetImageId(g->graphics->LoadImage(CAssemblyPuzzle::PartPictureName(i)));
        item->SetCollected();
        item->SetHidden(1);
        Add(std::move(item));
        ASSERT_EQ(g->AddCarriedItem(0, i), 1);
    }
    ProbeActor* linked = AddProbe(TypeUsableActor, {});  // actor 7
    CActionMenu* menu = AddMenu({{"Put it together", MenuItemDisabled}});
    auto made = std::make_unique<CAssemblyPuzzle>();
    made->SetSoundEnabled(1);
    ASSERT_EQ(made->LoadResources(*g->graphics, *g->sound, 0), 1);
    // Clears just the links. The required names stay as the puzzle set them, and the empty hands
    // at the end depend on them.
    made->GetLinkRooms().RemoveAll();
    made->GetLinkActors().RemoveAll();
    made->AddLink(1, 7);
    made->SetMenu(menu);
    CAssemblyPuzzle* puzzle = Add(std::move(made));

    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g->target, puzzle);
    EXPECT_EQ(menu->GetItem(0)->GetState(), MenuItemEnabled);
    // One frame with the action key opens the menu and the next, with Return, takes its first
    // entry. The action key is let go between them so that the two presses stay apart.
    Hold(worldtest::kAction);
    h.Step();
    Let(worldtest::kAction);
    Hold(worldtest::kReturn);
    h.Step();
    Let(worldtest::kReturn);
    ASSERT_EQ(g->state, StateCloseUp);
    ASSERT_EQ(g->hotSpots.GetCount(), 3);

    // Turns needed from each part's start: a quarter for parts 1, 2 and 5,
    // half round for part 6; part 3 goes half round and part 4 stays half
    // round, both of which count as right for them.
    const int clicks[CAssemblyPuzzle::kParts] = {1, 1, 1, 0, 1, 2};
    for (int i = 0; i < CAssemblyPuzzle::kParts; ++i) {
        const RECT r = puzzle->PartRect(*g->graphics, i);
        const POINT press{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        // Copied before the drag, as the position changes with the mouse.
        const POINT at = puzzle->GetPartPosition(i);
        const RECT& target = CAssemblyPuzzle::kTargets[i];
        h.MoveMouseTo(press.x, press.y);
        h.PressLeft();
        h.Step();
        ASSERT_EQ(puzzle->GetSelectedPart(), i);
        // Moves the mouse by the distance the part has to go, so it does not matter where the part
        // was grabbed. A part at x 100 with its target at 130, pressed at 110, needs the mouse at
        // 140.
        h.MoveMouseTo(press.x + target.left - at.x, press.y + target.top - at.y);
        h.Step();
        h.ReleaseLeft();
        h.Step();
        EXPECT_EQ(puzzle->GetPartPosition(i).x, target.left) << i;
        EXPECT_EQ(puzzle->GetPartPosition(i).y, target.top) << i;
        // The turn button acts on the selected part, so the part must stay selected after its
        // release. Each click is one quarter.
        for (int c = 0; c < clicks[i]; ++c) h.Click(60, 257);
        EXPECT_TRUE(CAssemblyPuzzle::IsRightTurn(i, puzzle->GetPartTurns(i))) << i;
        EXPECT_EQ(g->state, StateCloseUp);
    }
    // Parts 3 and 4, counted from 0 here. The first got there with one click and the second with
    // none, so they started one and two quarters round.
    EXPECT_EQ(puzzle->GetPartTurns(2), 2);
    EXPECT_EQ(puzzle->GetPartTurns(3), 2);
    h.Click(60, 330);
    EXPECT_EQ(g->state, StatePlay);
    EXPECT_EQ(puzzle->IsActive(), 0);
    // All six parts were required and have been taken.
    EXPECT_TRUE(Carried().empty());
    EXPECT_EQ(linked->triggers, 1);
}

}  // namespace
