/*
 * Checks what becomes of the hero when he meets the actors of his room. PushOut hands PushHeroOut
 * one obstacle per case; the other tests lay actors around him and run CollideHeroWithActors,
 * which handles the room's list in order and leaves its results in g, such as target, currentMenu,
 * onRope and pressedSwitch. A later actor can overrule an earlier one, so the order in which a
 * test adds them is part of its set-up. Links count rooms and actors from one, the lists from
 * zero. The last teleport test goes on from the contact to UpdateTeleport, stepped with a fixed
 * frame time.
 */
#include <gtest/gtest.h>

#include "PlayRoom.h"
#include "objects/LadderZone.h"
#include "objects/PickupItem.h"
#include "objects/Rope.h"
#include "objects/TeleportDestination.h"
#include "objects/Teleporter.h"
#include "objects/Wall.h"
#include "support/TestNames.h"

namespace worldtest {
namespace {

// The hero stands at (100, 100): H = {100, 100, 117, 130}.
struct PushCase {
    // Ends up in the name of the generated test, so it must be unique within the table and hold
    // only letters, digits or underscores.
    const char* name;
    RECT obstacle;
    int obstacleType;
    // At a corner the state helps to choose the axis of the push: the same obstacle sends a
    // walking hero sideways and a falling one up.
    int state;
    float x, y;     // where the push leaves him
    int stateAfter;
    bool hurt;      // fall damage taken (fallDistance preset to 100)
};

// GoogleTest builds a new fixture for each row, so one push cannot leave its position, energy or
// fall distance to the next.
class PushOut : public PlayRoom, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushOut, MovesTheHeroClearOfTheObstacleBySideAndState) {
    const PushCase& c = GetParam();
    Place(100.0f, 100.0f, c.state);
    // Far enough for a landing to cost energy, so a landing row with hurt false shows that the
    // obstacle or the state spared him.
    g->fallDistance = 100.0f;
    ProbeActor* block = AddProbe(c.obstacleType, c.obstacle);
    g->PushHeroOut(block);
    EXPECT_EQ(hero->GetX(), c.x);
    EXPECT_EQ(hero->GetY(), c.y);
    EXPECT_EQ(hero->GetState(), c.stateAfter);
    EXPECT_EQ(hero->GetEnergy() < 100.0f, c.hurt);
    // Clear of the obstacle, unless only his state changed.
    if (c.x != 100.0f || c.y != 100.0f) {
        // The push leaves one pixel free, so the rectangles do not even touch.
        EXPECT_EQ(hero->IntersectsRect(c.obstacle), 0);
    }
}

// Two kinds of ground for the same fall: landing on the gate costs energy, landing on the wall
// actor does not.
constexpr int kGate = TypeSwingGate;
constexpr int kWallActor = TypeWall;

// The hero is 17 wide and 30 high and ends one pixel clear: an obstacle with left 110 gives x =
// 110 - 1 - 17 = 92, one with top 125 gives y = 125 - 1 - 30 = 94. At a corner the overlap counts
// as well as the state. Falling onto {110, 128, ...} overlaps 7 across and 2 down, so he is lifted
// and lands; {115, 120, ...} overlaps 2 across and 10 down, so he goes sideways and keeps falling.
INSTANTIATE_TEST_SUITE_P(
    EverySide, PushOut,
    ::testing::Values(
        PushCase{"TopJumping", {90, 80, 130, 105}, kGate, HeroJumping, 100, 106, HeroFalling, false},
        PushCase{"TopWalking", {90, 80, 130, 105}, kGate, HeroWalking, 100, 106, HeroWalking, false},
        PushCase{"BottomFalling", {90, 125, 130, 160}, kGate, HeroFalling, 100, 94, HeroWalking, true},
        PushCase{"BottomFallingOnWallActor", {90, 125, 130, 160}, kWallActor, HeroFalling, 100, 94, HeroWalking,
                 false},
        PushCase{"Right", {110, 90, 140, 140}, kGate, HeroWalking, 92, 100, HeroWalking, false},
        PushCase{"RightHangingDrops", {110, 90, 140, 140}, kGate, HeroHanging, 92, 101, HeroFalling, false},
        PushCase{"Left", {80, 90, 105, 140}, kGate, HeroWalking, 106, 100, HeroWalking, false},
        PushCase{"TopRightJumpingDown", {112, 80, 140, 102}, kGate, HeroJumping, 100, 103, HeroFalling, false},
        PushCase{"TopRightWalkingSideways", {112, 80, 140, 102}, kGate, HeroWalking, 94, 100, HeroWalking, false},
        PushCase{"TopLeftJumpingDown", {80, 80, 105, 102}, kGate, HeroJumping, 100, 103, HeroFalling, false},
        PushCase{"BottomRightFallingLands", {110, 128, 140, 160}, kGate, HeroFalling, 100, 97, HeroWalking, true},
        PushCase{"BottomRightFallingDeepSideways", {115, 120, 140, 160}, kGate, HeroFalling, 97, 100, HeroFalling,
                 false},
        PushCase{"BottomRightWalkingSideways", {110, 128, 140, 160}, kGate, HeroWalking, 92, 100, HeroWalking,
                 false},
        PushCase{"BottomLeftFallingLands", {80, 128, 107, 160}, kGate, HeroFalling, 100, 97, HeroWalking, true},
        PushCase{"BottomRightOnRopeLands", {110, 128, 140, 160}, kGate, HeroOnRope, 100, 97, HeroWalking, false}),
    [](const ::testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

class Contacts : public PlayRoom {
protected:
    // The menu pointer is set directly, without the lookup by number that a level load does, so
    // menu may be null to build an object that lacks one. The room holds the actor; the pointer
    // returned is just for looking at it.
    ProbeUsable* AddMenuObject(int type, RECT r, CActionMenu* menu, int index) {
        auto* u = Add(std::make_unique<ProbeUsable>(type, r));
        u->SetMenuIndex(static_cast<int16_t>(index));
        u->SetMenu(menu);
        return u;
    }
};

// The first object surrounds the hero completely and the second ends at 120, above his feet at
// 130, so it is the place in the list that decides and not the size of the overlap.
TEST_F(Contacts, TheLastQualifyingActorInTheListIsTheTarget) {
    CActionMenu* m1 = AddMenu({{"A", MenuItemEnabled}});
    CActionMenu* m2 = AddMenu({{"B", MenuItemEnabled}});
    AddMenuObject(TypeUsableActor, {95, 95, 125, 135}, m1, 1);
    ProbeUsable* second = AddMenuObject(TypeUsableActor, {90, 90, 120, 120}, m2, 2);
    g->CollideHeroWithActors();
    EXPECT_EQ(g->target, second);
    EXPECT_EQ(g->currentMenu, m2);
}

// The lever has to come before the door: it sets target and menu, and the door, handled next,
// takes both away because he faces left while the door is at his right.
TEST_F(Contacts, ADoorWalkedAwayFromClearsAnEarlierTarget) {
    CActionMenu* m1 = AddMenu({{"Pull", MenuItemEnabled}});
    CActionMenu* m2 = AddMenu({{"Open", MenuItemEnabled}});
    AddMenuObject(TypeLever, {95, 95, 125, 135}, m1, 1);
    AddMenuObject(TypeSlidingDoor, {112, 60, 130, 140}, m2, 2);  // at his right
    Place(100.0f, 100.0f, HeroWalking);
    hero->SetFacing(FacingLeft);
    g->CollideHeroWithActors();
    EXPECT_EQ(g->target, nullptr);
    EXPECT_EQ(g->currentMenu, nullptr);
    EXPECT_EQ(hero->GetX(), (112 - 1) - 17.0f);  // a one-pixel gap
}

// Without walking away he is set flush against the door, x = 112 - 17 = 95, with no gap, and so it
// stays within reach as the target.
TEST_F(Contacts, AStandingHeroKeepsTheDoorAsTargetTouchingIt) {
    CActionMenu* m = AddMenu({{"Open", MenuItemEnabled}});
    ProbeUsable* door = AddMenuObject(TypeSlidingDoor, {112, 60, 130, 140}, m, 1);
    g->CollideHeroWithActors();
    EXPECT_EQ(g->target, door);
    EXPECT_EQ(hero->GetX(), 112 - 17.0f);
    EXPECT_EQ(HeroRect().right, 112);
}

TEST_F(Contacts, AMenuObjectWithoutMenuEndsTheGameButThePassGoesOn) {
    ::testing::internal::CaptureStderr();
    AddMenuObject(TypeUsableActor, {95, 95, 125, 135}, nullptr, 1);
    auto* rope = Add(std::make_unique<CRope>());
    // Lies within the hero's width, so he would grip it on any pass that gets this far down the
    // list.
    rope->SetRect(105, 60, 107, 160);
    g->CollideHeroWithActors();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("The menu not found."), std::string::npos);
    EXPECT_EQ(g->quitRequested, 1);
    EXPECT_EQ(g->onRope, 1);  // the rope later in the list was still handled
}

TEST_F(Contacts, PickingUpFoodCountsItAndCarriesNothing) {
    auto item = std::make_unique<CPickupItem>();
    item->SetName("mILK");
    item->SetRect(105, 105, 115, 115);
    CPickupItem* milk = Add(std::move(item));
    g->CollideHeroWithActors();
    EXPECT_EQ(g->milkCount, 1u);
    EXPECT_EQ(g->bannerText, "mILK");
    EXPECT_EQ(g->bannerVisible, 1);
    EXPECT_EQ(g->carriedRooms.GetCount(), 0);
    EXPECT_TRUE(milk->IsCollected());
    EXPECT_TRUE(milk->IsHidden());
    // The collected item is still in the room's list; a second pass over it must not count it
    // again.
    g->CollideHeroWithActors();
    EXPECT_EQ(g->milkCount, 1u);
}

TEST_F(Contacts, PickingUpAnItemCarriesItByRoomAndIndex) {
    // Takes index 0 so that the key gets index 1, which tells a stored actor index apart from a
    // stored room number or a default of zero.
    AddProbe(TypeWall, {300, 300, 310, 310});  // index 0, not touched
    auto item = std::make_unique<CPickupItem>();
    item->SetName("Key");
    item->SetRect(105, 105, 115, 115);
    CPickupItem* key = Add(std::move(item));
    g->CollideHeroWithActors();
    ASSERT_EQ(g->carriedRooms.GetCount(), 1);
    // Entry i of carriedRooms and entry i of carriedIndexes together name one item, both from
    // zero; GetCarriedItem puts the two back together.
    EXPECT_EQ(*g->carriedRooms.Get(0), 0);
    EXPECT_EQ(*g->carriedIndexes.Get(0), 1);
    EXPECT_EQ(g->GetCarriedItem(0), key);
    EXPECT_EQ(g->milkCount + g->cakeCount + g->hamburgerCount, 0u);
}

struct RopeGrip {
    const char* name;
    // The rope is two pixels wide, from here to here + 2.
    int ropeLeft;
    int onRope;
};

class RopeSpan : public PlayRoom, public ::testing::WithParamInterface<RopeGrip> {};

// The limits are not symmetrical: a rope at 112 spans 112 to 114, still short of his right side at
// 117, and is not gripped, while one at 111 is.
TEST_P(RopeSpan, TheRopeIsGrippedOnlyStrictlyInsideItsSpan) {
    auto* rope = Add(std::make_unique<CRope>());
    rope->SetRect(GetParam().ropeLeft, 60, GetParam().ropeLeft + 2, 160);
    Place(100.0f, 100.0f, HeroFalling);
    g->CollideHeroWithActors();
    EXPECT_EQ(g->onRope, GetParam().onRope);
}

// H.left 100, H.right 117.
INSTANTIATE_TEST_SUITE_P(Edges, RopeSpan,
                         ::testing::Values(RopeGrip{"OnHisLeftEdge", 100, 0}, RopeGrip{"OnePixelInside", 101, 1},
                                           RopeGrip{"LastPixelInside", 111, 1}, RopeGrip{"OnHisRightEdge", 112, 0}),
                         harness::ByCaseName());

TEST_F(Contacts, LadderUnderTheFeetOrAroundTheHeroCountsBesideItDoesNot) {
    auto* zone = Add(std::make_unique<CLadderZone>());
    struct Case {
        RECT zone;
        int state;
        int onLadder;
        int stateAfter;
    } cases[] = {
        {{90, 130, 130, 200}, HeroStanding, 1, HeroStanding},  // feet on its top
        {{90, 50, 130, 140}, HeroOnLadder, 1, HeroOnLadder},   // wholly inside
        {{110, 50, 150, 140}, HeroOnLadder, 0, HeroWalking},   // partly inside at his right
    };
    // One zone and one room serve the three cases, so the last also shows that a pass clears the
    // onLadder left at 1 by the pass before.
    for (const Case& c : cases) {
        zone->SetRect(c.zone.left, c.zone.top, c.zone.right, c.zone.bottom);
        Place(100.0f, 100.0f, c.state);
        g->CollideHeroWithActors();
        EXPECT_EQ(g->onLadder, c.onLadder);
        EXPECT_EQ(hero->GetState(), c.stateAfter);
    }
}

// The bar's bottom, 100, is level with the top of his head. The first pass just changes his state;
// the move to the middle waits until a pass finds him already hanging.
TEST_F(Contacts, HangingBarCatchesAtTheHeadAndCentresFromTheNextPass) {
    ProbeActor* bar = AddProbe(TypeHangingBar, {90, 90, 140, 100});
    Place(100.0f, 100.0f, HeroJumping);
    g->CollideHeroWithActors();
    EXPECT_EQ(hero->GetState(), HeroHanging);
    EXPECT_EQ(hero->GetX(), 100.0f);
    g->CollideHeroWithActors();
    // Half of the spare width: 90 + 33 / 2 = 106.5, so the half pixel must survive in the float
    // position.
    EXPECT_EQ(hero->GetX(), 90 + (50 - 17) / 2.0f);
    EXPECT_EQ(hero->GetY(), 100.0f);
    (void)bar;
}

TEST_F(Contacts, APitUnderTheFeetDecidesAndCarries) {
    ProbeActor* pit = AddProbe(TypePit, {90, 125, 140, 160});
    Place(100.0f, 100.0f, HeroFalling);
    g->CollideHeroWithActors();
    EXPECT_EQ(pit->contacts, 1);
    // Feet one pixel above the pit's top: 94 + 30 = 124.
    EXPECT_EQ(hero->GetY(), 125 - 31.0f);
    EXPECT_EQ(hero->GetState(), HeroWalking);
}

// pressedSwitch remembers the lever between passes. While it is set and he is still on the lever,
// nothing fires again; once he is clear, the lever itself is triggered and the field is emptied.
TEST_F(Contacts, AMenuLessLeverFiresOnceAndAgainWhenLeft) {
    ProbeActor* door = AddProbe(TypeWall, {300, 300, 310, 310});  // room 1, actor 1
    auto* lever = new ProbeUsable(TypeLever, {105, 120, 115, 131});
    lever->AddLink(1, 1);
    g->roomActors[0].Add(lever);
    g->CollideHeroWithActors();
    EXPECT_EQ(door->triggers, 1);
    EXPECT_EQ(g->pressedSwitch, lever);
    g->CollideHeroWithActors();  // still on it: nothing more
    EXPECT_EQ(door->triggers, 1);
    Place(200.0f, 100.0f, HeroStanding);
    g->CollideHeroWithActors();
    EXPECT_EQ(lever->triggers, 1);  // released once the hero is clear
    EXPECT_EQ(g->pressedSwitch, nullptr);
}

TEST_F(Contacts, PushingABlockMovesItUntilAWallStopsIt) {
    ProbeActor* block = AddProbe(TypePushableBlock, {115, 100, 135, 130});
    g->CollideHeroWithActors();
    // One pixel beyond the hero's right side at 117.
    EXPECT_EQ(block->GetRect().left, 118);
    EXPECT_EQ(hero->IsPushing(), 1);
    // Pushed as before, the block would span 118 to 138 and reach this wall's left edge, which is
    // enough to stop it.
    Wall(138, 0, 160, 200);
    block->SetRect(115, 100, 135, 130);
    g->CollideHeroWithActors();
    EXPECT_EQ(block->GetRect().left, 115);  // put back
    EXPECT_EQ(hero->IsPushing(), 0);
    // With the block back at 115 the hero is the one to give way, to one pixel before it.
    EXPECT_EQ(HeroRect().right, 114);
}

class Teleporters : public PlayRoom {
protected:
    CTeleporter* AddPad(RECT r) {
        auto pad = std::make_unique<CTeleporter>();
        pad->SetRect(r.left, r.top, r.right, r.bottom);
        return Add(std::move(pad));
    }
};

// The pad begins at 105 and the hero at 100, so five pixels of him are outside; a pad works only
// when it holds him whole.
TEST_F(Teleporters, APadOnlyPartlyCoveredDoesNothing) {
    CTeleporter* pad = AddPad({105, 90, 140, 140});
    g->CollideHeroWithActors();
    EXPECT_EQ(g->state, StatePlay);
    EXPECT_EQ(g->target, nullptr);
    (void)pad;
}

TEST_F(Teleporters, APadWithoutLinksCompletesTheLevel) {
    AddPad({90, 90, 140, 140});
    g->CollideHeroWithActors();
    EXPECT_EQ(g->state, StateLevelComplete);
}

TEST_F(Teleporters, APadLinkedToADestinationStartsTheTeleport) {
    g->roomCount = 2;
    auto dest = std::make_unique<CTeleportDestination>();
    dest->SetRect(300, 200, 334, 234);
    CTeleportDestination* d = Add(std::move(dest), 1);
    CTeleporter* pad = AddPad({90, 90, 140, 140});
    // Room 2, actor 1 is the destination added at index 0 of room index 1.
    pad->AddLink(2, 1);
    g->fallDistance = 12.0f;
    g->CollideHeroWithActors();
    EXPECT_EQ(g->state, StateTeleport);
    EXPECT_EQ(g->target, pad);
    EXPECT_EQ(d->IsBackward(), 1);
    // The destination is laid over the pad to play backward there first; its own rectangle is kept
    // in teleportReturnRect until the rooms are switched.
    EXPECT_EQ(d->GetRect().left, 90);
    EXPECT_EQ(g->teleportReturnRect.left, 300);
    EXPECT_EQ(g->teleportReturnRect.bottom, 234);
    EXPECT_EQ(g->fallDistance, 0.0f);
}

// The link does lead to an actor, but one of the wrong class, and that is reported like no actor
// at all; the state must not change to StateTeleport on the way.
TEST_F(Teleporters, APadLinkedToSomethingElseIsAMissingActor) {
    AddProbe(TypeWall, {300, 300, 310, 310});
    CTeleporter* pad = AddPad({90, 90, 140, 140});
    pad->AddLink(1, 1);  // a wall, not a destination
    ::testing::internal::CaptureStderr();
    g->CollideHeroWithActors();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Actor not found."), std::string::npos);
    EXPECT_EQ(g->quitRequested, 1);
    EXPECT_EQ(g->state, StatePlay);
}

TEST_F(Teleporters, TheTeleportRunsBackwardSwitchesRoomsAndRunsForward) {
    g->roomCount = 2;
    g->roomBackgrounds[1] = g->graphics->LoadImage("loading.jpg");
    auto dest = std::make_unique<CTeleportDestination>();
    dest->SetRect(300, 200, 334, 234);
    dest->SetImageId(g->graphics->LoadImage("loading.jpg"));  // any picture will do
    CTeleportDestination* d = Add(std::move(dest), 1);
    CTeleporter* pad = AddPad({90, 90, 140, 140});
    pad->AddLink(2, 1);
    g->CollideHeroWithActors();
    ASSERT_EQ(g->state, StateTeleport);

    auto step = [&] {
        // Set before each update, so the step does not depend on the real clock; 1/32 is exact in
        // binary.
        g->frameTimer->SetFrameRate(32.0f);
        g->UpdateTeleport();
    };
    // 29 cells backward at 10 a second: 93 frames of 1/32 s to pass below 0.
    for (int i = 0; i < 93; ++i) {
        ASSERT_EQ(d->IsFinished(), 0) << i;
        step();
    }
    EXPECT_EQ(d->IsFinished(), 1);
    EXPECT_EQ(g->currentRoom, 0);
    // Finishing and switching fall in separate updates: the one that ended the backward run left
    // the hero in room 0.
    step();  // the switch, then the first forward cell
    EXPECT_EQ(g->currentRoom, 1);
    EXPECT_EQ(d->GetRect().left, 300);
    EXPECT_EQ(d->IsBackward(), 0);
    EXPECT_EQ(hero->GetState(), HeroFalling);
    EXPECT_EQ(HeroRect().left, 300);
    EXPECT_EQ(HeroRect().top, 200);
    // The switching update already played one forward step, so 92 more make up the same 93.
    for (int i = 0; i < 92; ++i) step();
    EXPECT_EQ(d->IsFinished(), 1);
    EXPECT_EQ(g->state, StateTeleport);
    // Again the end is noticed one update after the animation has finished.
    step();
    EXPECT_EQ(g->state, StatePlay);
    EXPECT_EQ(g->target, nullptr);
    EXPECT_EQ(g->quitRequested, 0);
}

}  // namespace
}  // namespace worldtest
