/*
 * Checks how pushable blocks fall, rest and are pushed out of obstacles, and how moving blocks,
 * springboards and crumbling ledges treat the hero. Some tests call a single collision or gravity
 * pass on g, so that one rule shows on its own; others run whole frames to see the passes work
 * together. Both fixtures fix the frame rate at 32, and 1/32 is exact in binary, which is why
 * positions can be compared with plain equality. Objects carry a whole-pixel rectangle beside a
 * float position, and the tests check that the two stay in step. A push leaves an object one pixel
 * clear of what it hit, so an edge at 200 gives 199 on the near side.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlayRoom.h"
#include "actors/RecordFile.h"
#include "objects/CrumblingPlatform.h"
#include "objects/Lever.h"
#include "objects/PushableBlock.h"
#include "objects/Shuttle.h"
#include "objects/Springboard.h"
#include "objects/TimedBlock.h"
#include "platform/Files.h"
#include "support/ScratchDir.h"

namespace {

using worldtest::PlayRoom;
using worldtest::ProbeActor;

// RECT is a plain struct without an equality operator, so the four edges are compared by hand;
// Show then supplies the readable text for a failure.
bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Show(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

class ObjectPhysics : public PlayRoom {
protected:
    // The base set-up has to run first, since it provides the g and the hero used here. The wall's
    // top at 131 is one pixel under the hero's bottom edge at 130, so he stays standing during
    // tests that run frames.
    void SetUp() override {
        PlayRoom::SetUp();
        g->frameTimer->SetFrameRate(32.0f);
        // The hero stands out of the way, on a floor of his own.
        Place(400.0f, 100.0f, HeroStanding);
        Wall(390, 131, 440, 140);
    }
    // Adds a block to the room and returns a plain pointer, as ownership passes to Add. The
    // offsets dx and dy give the float position a fraction that the whole-pixel rectangle cannot
    // show.
    CPushableBlock* Block(RECT r, float dx = 0.0f, float dy = 0.0f) {
        auto block = std::make_unique<CPushableBlock>();
        block->SetRect(r.left, r.top, r.right, r.bottom);
        block->SetPosition(r.left + dx, r.top + dy);
        return Add(std::move(block));
    }
    // Puts an existing actor back to a known place between cases. Rectangle and position are both
    // set, because a stale one would carry the result of the previous case over.
    void Set(CActor& a, RECT r, float dx = 0.0f, float dy = 0.0f) {
        a.SetRect(r.left, r.top, r.right, r.bottom);
        a.SetPosition(r.left + dx, r.top + dy);
    }
    // Makes an empty image, so an object has a valid image id without a picture file. A failed
    // creation is reported here rather than later in a confusing place.
    int Blank(int w, int h) {
        const int id = g->graphics->CreateBlankImage(w, h);
        EXPECT_NE(id, -1);
        return id;
    }
};

// One starting place of a 20 by 20 block with the results of the wall pass and the actor pass.
// They differ only for bottom corners with the smaller overlap downwards: (190, 185)-(210, 205)
// overlaps 10 across and 5 down, so a wall lifts it to top 179 while an actor moves it to left
// 179.
struct PushCase {
    const char* name;
    RECT block;
    RECT afterWalls;   // pushed out of the wall (200, 200)-(300, 300)
    RECT afterActor;   // pushed out of a solid actor of the same rectangle
};

// A top corner goes sideways in both passes; a bottom corner along the
// smaller overlap against a wall, but always sideways against an actor.
const PushCase kPushes[] = {
    {"resting into its top", {240, 185, 260, 205}, {240, 179, 260, 199}, {240, 179, 260, 199}},
    {"up into its bottom", {240, 295, 260, 315}, {240, 301, 260, 321}, {240, 301, 260, 321}},
    {"into its left side", {185, 240, 205, 260}, {179, 240, 199, 260}, {179, 240, 199, 260}},
    {"into its right side", {295, 240, 315, 260}, {301, 240, 321, 260}, {301, 240, 321, 260}},
    {"bottom-right corner, deep down", {185, 190, 205, 210}, {179, 190, 199, 210}, {179, 190, 199, 210}},
    {"bottom-right corner, shallow down", {190, 185, 210, 205}, {190, 179, 210, 199}, {179, 185, 199, 205}},
    {"bottom-left corner, shallow down", {290, 185, 310, 205}, {290, 179, 310, 199}, {301, 185, 321, 205}},
    {"top-right corner, shallow up", {190, 295, 210, 315}, {179, 295, 199, 315}, {179, 295, 199, 315}},
    {"top-left corner, shallow up", {290, 295, 310, 315}, {301, 295, 321, 315}, {301, 295, 321, 315}},
};

TEST_F(ObjectPhysics, PushOutOfWallsAndSolidActorsBySide) {
    ProbeActor* solid = AddProbe(TypeSwingGate, {200, 200, 300, 300});
    // Hidden during the wall loop and shown again once the walls are gone, so each loop tests one
    // obstacle although both have the same rectangle.
    solid->SetHidden(1);
    CPushableBlock* block = Block({0, 0, 20, 20});
    Wall(200, 200, 300, 300);
    for (const PushCase& c : kPushes) {
        SCOPED_TRACE(c.name);
        // The fractions 0.5 and 0.25 must survive the push: a block moved to left 179 has to end
        // at x 179.5, not 179.0.
        Set(*block, c.block, 0.5f, 0.25f);
        g->ResolveObjectWallCollisions(block);
        EXPECT_TRUE(Same(block->GetRect(), c.afterWalls)) << Show(block->GetRect());
        EXPECT_EQ(block->GetX(), c.afterWalls.left + 0.5f);  // the fraction is kept
        EXPECT_EQ(block->GetY(), c.afterWalls.top + 0.25f);
    }
    g->roomWalls[0].RemoveAll();
    solid->SetHidden(0);
    for (const PushCase& c : kPushes) {
        SCOPED_TRACE(c.name);
        Set(*block, c.block);
        g->ResolveObjectActorCollisions(block);
        EXPECT_TRUE(Same(block->GetRect(), c.afterActor)) << Show(block->GetRect());
    }
}

// The block overlaps the first wall by its right edge, 205 against 200, and goes to left 179. That
// meets the second wall, whose right edge is 180, so it goes back to left 181. Its right edge is
// then 201, inside the first wall again, because the pass does not return to walls it has dealt
// with.
TEST_F(ObjectPhysics, EachWallInListOrderSeesTheLastPush) {
    Wall(200, 230, 250, 270);  // at its right: out to the left ...
    Wall(170, 230, 180, 270);  // ... into this one, which sends it back right
    CPushableBlock* block = Block({185, 240, 205, 260});
    g->ResolveObjectWallCollisions(block);
    EXPECT_TRUE(Same(block->GetRect(), {181, 240, 201, 260})) << Show(block->GetRect());
}

TEST_F(ObjectPhysics, OnlySolidKindsPushAndOthersLeaveItAlone) {
    const int kinds[] = {TypeRope, TypeLadderZone, TypeCrumblingPlatform, TypeSinkingPlatform, TypeTimedBlock,
                         TypePit};
    for (const int type : kinds) {
        // Empties the list so that the next kind is met alone, without the probe and block of the
        // previous round.
        g->roomActors[0].RemoveAll();
        AddProbe(type, {200, 200, 300, 300});
        CPushableBlock* block = Block({240, 185, 260, 205});
        g->ResolveObjectActorCollisions(block);
        EXPECT_TRUE(Same(block->GetRect(), {240, 185, 260, 205})) << "type " << type;
    }
}

// At 32 frames a second a step is 1 + 60/32 = 2.875 pixels. The float position gathers the
// fraction and the rectangle takes the truncated value: after one frame y is 102.875 and top is
// 102. The height is checked too, since truncating top and bottom separately could change it.
TEST_F(ObjectPhysics, AnUnsupportedBlockFallsOnePixelPlusSixtyASecond) {
    CPushableBlock* block = Block({100, 100, 120, 120});
    for (int n = 1; n <= 8; ++n) {
        g->ApplyObjectGravity(block);
        EXPECT_EQ(block->GetY(), 100.0f + n * 2.875f) << "frame " << n;
        EXPECT_EQ(block->GetRect().top, static_cast<int>(100.0f + n * 2.875f));
        EXPECT_EQ(block->GetRect().bottom - block->GetRect().top, 20);
    }
}

// One kind of actor placed with its top at 121, one pixel below the block's bottom edge at 120.
// The block must stay exactly where it is if carried, or fall one full step if not.
struct SupportCase {
    const char* name;
    int type;
    RECT under;  // the block is (100, 100)-(120, 120)
    bool carries;
};

// The corner rows reach only from x 115 on, under the last five pixels of the block. That is
// enough support from a wall actor but not from a pit, which has to lie under the whole bottom
// edge.
const SupportCase kSupports[] = {
    {"ladder top", TypeLadderZone, {90, 121, 140, 200}, true},
    {"rope", TypeRope, {105, 121, 110, 200}, false},
    {"moving block", TypeMovingBlock, {90, 121, 140, 140}, true},
    {"swing gate", TypeSwingGate, {90, 121, 140, 140}, true},
    {"wall actor", TypeWall, {90, 121, 140, 140}, true},
    {"timed block", TypeTimedBlock, {90, 121, 140, 140}, true},
    {"springboard", TypeSpringboard, {90, 121, 140, 140}, true},
    {"pit, full bottom", TypePit, {90, 121, 140, 140}, true},
    {"pit, at a corner", TypePit, {115, 121, 160, 140}, false},
    {"wall actor, at a corner", TypeWall, {115, 121, 160, 140}, true},
    {"another pushable block", TypePushableBlock, {90, 121, 140, 140}, false},
    {"sinking platform", TypeSinkingPlatform, {90, 121, 140, 140}, false},
    {"crumbling platform", TypeCrumblingPlatform, {90, 121, 140, 140}, false},
    {"sliding platform", TypeSlidingPlatform, {90, 121, 140, 140}, false},
};

TEST_F(ObjectPhysics, WhatCarriesABlock) {
    for (const SupportCase& c : kSupports) {
        SCOPED_TRACE(c.name);
        g->roomActors[0].RemoveAll();
        AddProbe(c.type, c.under);
        CPushableBlock* block = Block({100, 100, 120, 120});
        g->ApplyObjectGravity(block);
        if (c.carries) {
            EXPECT_TRUE(Same(block->GetRect(), {100, 100, 120, 120})) << Show(block->GetRect());
            EXPECT_EQ(block->GetY(), 100.0f);
        } else {
            // One step of 2.875 from y 100: nothing stops or shortens the fall within the gravity
            // pass.
            EXPECT_EQ(block->GetY(), 102.875f);
        }
    }
    g->roomActors[0].RemoveAll();
    // With the actors gone, a wall of the room and the lower edge of the play field are tried as
    // support. A block whose bottom is already at 463 must not sink further.
    Wall(0, 121, 200, 130);
    CPushableBlock* onFloor = Block({100, 100, 120, 120});
    g->ApplyObjectGravity(onFloor);
    EXPECT_EQ(onFloor->GetY(), 100.0f);
    CPushableBlock* atBottom = Block({300, 443, 320, 463});  // on the play field's bottom edge
    g->ApplyObjectGravity(atBottom);
    EXPECT_TRUE(Same(atBottom->GetRect(), {300, 443, 320, 463}));
}

// Gravity and wall pushes run together here through the normal frame. After 27 steps the block has
// fallen 77.625 pixels and its bottom is at 297; the 28th makes 80.5, which would reach the
// floor's top at 300 and is pushed back to 299.
TEST_F(ObjectPhysics, ABlockFallsThroughTheRoomLoopAndSettlesOnTheFloor) {
    Wall(0, 300, 380, 320);
    CPushableBlock* block = Block({100, 200, 120, 220});
    int frames = 0;
    while (frames < 60) {
        ASSERT_EQ(Frame(), 1);
        ++frames;
        if (block->GetRect().bottom >= 299) break;
    }
    EXPECT_EQ(frames, 28);  // 79 px at 2.875 a frame
    Frames(5);
    EXPECT_EQ(block->GetRect().bottom, 299);  // one pixel clear of the floor
    EXPECT_EQ(block->GetRect().bottom - block->GetRect().top, 20);
    // Comparing the float and not only the rectangle catches a block that keeps sinking and being
    // pushed back by fractions.
    const float y = block->GetY();
    Frames(5);
    EXPECT_EQ(block->GetY(), y);  // at rest
}

// A pushable block gives no support, so gravity moves the upper one from 258 to 260.875 and its
// bottom to 280, past the lower top at 279. The actor pass lifts it to bottom 278 and keeps the
// fraction, so y ends at 258.875 instead of the starting 258.
TEST_F(ObjectPhysics, ABlockOnAnotherIsNotCarriedButPushedBackUp) {
    CPushableBlock* upper = Block({100, 258, 120, 278});
    Block({100, 279, 120, 299});
    g->ApplyObjectGravity(upper);  // falls into the lower block ...
    EXPECT_TRUE(Same(upper->GetRect(), {100, 260, 120, 280})) << Show(upper->GetRect());
    g->ResolveObjectActorCollisions(upper);  // ... and is pushed out over it again
    EXPECT_TRUE(Same(upper->GetRect(), {100, 258, 120, 278})) << Show(upper->GetRect());
    EXPECT_EQ(upper->GetY(), 258.875f);
}

class LeverPress : public ObjectPhysics {
protected:
    // Builds a lever linked to room 1, actor 1, which is the first actor in the list. A test must
    // therefore add the target before it calls this, or the lever would be linked to something
    // else.
    CLever* AddLever(int oneShot, int menuIndex) {
        auto lever = std::make_unique<CLever>();
        lever->SetRect(100, 121, 130, 131);
        lever->SetOneShot(oneShot);
        lever->SetMenuIndex(static_cast<int16_t>(menuIndex));
        lever->AddLink(1, 1);
        lever->SetImageId(Blank(60, 10));
        return Add(std::move(lever));
    }
};

// The block is placed over the lever and the actor pass is run three times without gravity. A
// springing lever fires in each pass, a one-shot lever fires once and goes inactive, and a lever
// with a menu is left for the hero to use, so it stays off.
TEST_F(LeverPress, ABlockOnAMenuLessLeverPressesItEveryFrame) {
    struct Case {
        const char* name;
        int oneShot, menu;
        int fired;  // after three passes
    };
    const Case cases[] = {
        {"springing lever", 0, 0, 3},
        {"one-shot lever", 1, 0, 1},
        {"lever with a menu", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->roomActors[0].RemoveAll();
        ProbeActor* door = AddProbe(TypeWall, {300, 300, 310, 310});  // room 1, actor 1
        CLever* lever = AddLever(c.oneShot, c.menu);
        CPushableBlock* block = Block({105, 111, 125, 131});
        for (int i = 0; i < 3; ++i) g->ResolveObjectActorCollisions(block);
        EXPECT_EQ(door->triggers, c.fired);
        EXPECT_EQ(lever->IsOn(), c.fired > 0 ? 1 : 0);
        // Goes inactive only when it is a one-shot lever that has really fired; the other two rows
        // stay active.
        EXPECT_EQ(lever->IsActive(), c.oneShot && c.fired ? 0 : 1);
        EXPECT_TRUE(Same(block->GetRect(), {105, 111, 125, 131}));  // a lever does not block
    }
}

// The block's bottom starts at 110 and needs four steps, 11.5 pixels, to reach the lever's top at
// 121. That leaves about 16 of the 20 frames for presses, so more than 10 is a loose lower bound.
// An unset quit flag shows that the link found its actor.
TEST_F(LeverPress, AFallingBlockPressesALeverInPlay) {
    ProbeActor* door = AddProbe(TypeWall, {300, 300, 310, 310});
    Wall(0, 132, 380, 140);
    AddLever(0, 0);
    Block({105, 90, 125, 110});
    Frames(20);
    EXPECT_GT(door->triggers, 10);  // on it from its landing on, every frame
    EXPECT_EQ(g->quitRequested, 0);
}

// At 32 frames a second, 160 frames are the five seconds without a signal. The links fire first in
// frame 161, and 40 more frames raise the count only to 32, one second's worth, after which the
// block is hidden and silent.
TEST_F(ObjectPhysics, TimedBlockFiresItsLinksInEveryFrameOfItsLastSecond) {
    ProbeActor* door = AddProbe(TypeWall, {300, 300, 310, 310});
    auto timed = std::make_unique<CTimedBlock>();
    timed->SetRect(200, 200, 240, 220);
    timed->SetImageId(Blank(40, 20));
    timed->AddLink(1, 1);
    CTimedBlock* block = Add(std::move(timed));
    block->Trigger(nullptr);
    Frames(160);
    EXPECT_EQ(door->triggers, 0);
    Frames(1);
    EXPECT_EQ(door->triggers, 1);
    Frames(40);
    EXPECT_EQ(door->triggers, 32);
    EXPECT_EQ(block->IsHidden(), 1);
}

// Leaves the hero at his usual place, (100, 100)-(117, 130), because here he is the one being
// carried, hit or launched.
class Carriers : public PlayRoom {
protected:
    void SetUp() override {
        PlayRoom::SetUp();
        g->frameTimer->SetFrameRate(32.0f);
    }
    template <class T>
    T* Mover(RECT r, int16_t axis, int16_t dir, int16_t min, int16_t max) {
        auto m = std::make_unique<T>();
        m->SetRect(r.left, r.top, r.right, r.bottom);
        m->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
        m->SetMoveAxis(axis);
        m->SetDirection(dir);
        m->SetMoveRange(min, max);
        return Add(std::move(m));
    }
};

// The block's top at 131 is one pixel under his feet. Both move 30 pixels in the 32 frames, the
// block from 90 to 120 and the hero from 100 to 130, without a key and without leaving the
// standing state.
TEST_F(Carriers, TheHeroRidesASidewaysBlock) {
    CMovingBlock* block = Mover<CMovingBlock>({90, 131, 150, 151}, AxisHorizontal, 1, 0, 600);
    Frames(32);  // 30 px in a second
    EXPECT_EQ(block->GetRect().left, 120);
    EXPECT_EQ(g->platform, block);
    EXPECT_EQ(HeroRect().left, 130);
    EXPECT_EQ(hero->GetState(), HeroStanding);
    EXPECT_EQ(HeroRect().bottom, 130);
}

// The block's bottom at 101 is below the top of his head at 100. Rather than moving him, the pass
// sets the block back to bottom 99, turns it round and takes one point of energy.
TEST_F(Carriers, AVerticalBlockComingDownOnHisHeadTurnsAndHurts) {
    CMovingBlock* block = Mover<CMovingBlock>({95, 80, 125, 101}, AxisVertical, 1, 0, 400);
    const float energy = hero->GetEnergy();
    g->CollideHeroWithActors();
    EXPECT_TRUE(Same(block->GetRect(), {95, 78, 125, 99})) << Show(block->GetRect());
    EXPECT_EQ(block->GetY(), 78.0f);
    EXPECT_EQ(block->GetDirection(), 0);
    EXPECT_EQ(hero->GetEnergy(), energy - 1.0f);
    EXPECT_TRUE(Same(HeroRect(), {100, 100, 117, 130}));  // he is not moved

    // A pausing block is simply solid: one that reached its range end.
    g->roomActors[0].RemoveAll();
    // The range ends at 101, which is already the bottom edge, so a single update makes the block
    // pause without moving. Now the hero gives way instead, to top 102, and loses no further
    // energy.
    CMovingBlock* resting = Mover<CMovingBlock>({95, 80, 125, 101}, AxisVertical, 1, 0, 101);
    ASSERT_EQ(resting->Update(*g->graphics, *g->sound, *g->frameTimer), 1);
    ASSERT_EQ(resting->IsPausing(), 1);
    g->CollideHeroWithActors();
    EXPECT_TRUE(Same(resting->GetRect(), {95, 80, 125, 101}));
    EXPECT_EQ(HeroRect().top, 102);
    EXPECT_EQ(hero->GetEnergy(), energy - 1.0f);
}

// One meeting of the hero with a moving block. Which side gives way depends on his state as well
// as on the overlap, so the same rectangle appears in several rows with different results.
struct BlockRuleCase {
    const char* name;
    int state;
    RECT block;  // a vertical block heading for its range end; the hero is (100, 100)-(117, 130)
    float x, y;  // his position after the pass
    int stateAfter;
    bool rides, hurts;
};

// With the block at (105, 128), the overlap is 12 across and 2 down. Falling, he lands on it at y
// 97; walking, he is pushed left to x 87 in spite of the larger overlap. Under a corner the
// smaller overlap decides: 2 down against 12 across hurts a standing hero, while 2 across against
// 10 down only moves him to x 97.
const BlockRuleCase kBlockRules[] = {
    {"at his right", HeroWalking, {110, 90, 150, 140}, 92.0f, 100.0f, HeroWalking, false, false},
    {"at his left", HeroWalking, {60, 90, 101, 140}, 102.0f, 100.0f, HeroWalking, false, false},
    {"falling onto its top-left corner", HeroFalling, {105, 128, 150, 160}, 100.0f, 97.0f, HeroWalking, true, false},
    {"walking into its top-left corner", HeroWalking, {105, 128, 150, 160}, 87.0f, 100.0f, HeroWalking, false, false},
    {"jumping under its corner, shallow", HeroJumping, {105, 80, 150, 102}, 100.0f, 103.0f, HeroFalling, false, false},
    {"standing under its corner, shallow", HeroStanding, {105, 80, 150, 102}, 100.0f, 100.0f, HeroStanding, false,
     true},
    {"standing under its corner, deep", HeroStanding, {115, 80, 150, 110}, 97.0f, 100.0f, HeroStanding, false, false},
};

TEST_F(Carriers, MovingBlockRuleBySide) {
    for (const BlockRuleCase& c : kBlockRules) {
        SCOPED_TRACE(c.name);
        g->roomActors[0].RemoveAll();
        // The ride of the previous row has to be forgotten, or a stale platform would pass for a
        // result of this one.
        g->platform = nullptr;
        g->onPlatform = 0;
        CMovingBlock* block = Mover<CMovingBlock>(c.block, AxisVertical, 1, 0, 400);
        Place(100.0f, 100.0f, c.state);
        const float energy = hero->GetEnergy();
        g->CollideHeroWithActors();
        EXPECT_EQ(hero->GetX(), c.x);
        EXPECT_EQ(hero->GetY(), c.y);
        EXPECT_EQ(hero->GetState(), c.stateAfter);
        EXPECT_EQ(g->platform, c.rides ? block : nullptr);
        EXPECT_EQ(hero->GetEnergy(), c.hurts ? energy - 1.0f : energy);
        if (c.hurts) {
            EXPECT_EQ(block->GetRect().bottom, 99);  // set back over his head
        }
    }
}

// He lands at y 94 on both blocks, his bottom at 124 above a top of 125. Only the block heading
// down is remembered as his platform; the one going up carries him without being recorded in this
// pass.
TEST_F(Carriers, LandingRidesOnlyABlockHeadingForItsRangeEnd) {
    for (const int16_t dir : {int16_t{1}, int16_t{0}}) {
        SCOPED_TRACE(dir);
        g->roomActors[0].RemoveAll();
        g->platform = nullptr;
        g->onPlatform = 0;
        CMovingBlock* block = Mover<CMovingBlock>({90, 125, 140, 145}, AxisVertical, dir, 0, 400);
        Place(100.0f, 100.0f, HeroFalling);
        g->CollideHeroWithActors();
        EXPECT_EQ(hero->GetState(), HeroWalking);
        EXPECT_EQ(hero->GetY(), 94.0f);
        EXPECT_EQ(g->platform, dir == 1 ? block : nullptr);
    }
    // Jumping into one from below bounces him off it.
    g->roomActors[0].RemoveAll();
    Mover<CMovingBlock>({95, 80, 125, 101}, AxisVertical, 1, 0, 400);
    Place(100.0f, 100.0f, HeroJumping);
    g->CollideHeroWithActors();
    EXPECT_EQ(hero->GetState(), HeroFalling);
    EXPECT_EQ(hero->GetY(), 102.0f);
}

// A board is stored, one byte of its record is changed, and a second board is loaded from it. Only
// then can a launch height of 60 have come from the record and not from the constructor.
TEST_F(Carriers, ASpringboardLaunchesAFallingHeroToItsRecordsHeight) {
    // The height comes from the record: 60 in place of the board's own 34.
    CSpringboard made;
    made.SetRect(95, 125, 123, 150);
    ScratchDir dir;
    {
        plat::File f;
        ASSERT_TRUE(f.OpenWrite(dir / "board"));
        CRecordFile out(f);
        ASSERT_EQ(made.Serialize(out, 1, nullptr, nullptr), 1);
        // The file must be closed before ReadAll opens it by name, so that the whole record is on
        // disk.
        ASSERT_TRUE(f.Close());
    }
    std::string bytes = ScratchDir::ReadAll(dir / "board");
    // The height's low byte is the second from the end; 34 and 60 both fit in one byte, so nothing
    // else needs changing.
    bytes[bytes.size() - 2] = 60;
    ASSERT_TRUE(harness::WriteFile(dir / "board", bytes));
    auto board = std::make_unique<CSpringboard>();
    {
        plat::File f;
        ASSERT_TRUE(f.OpenRead(dir / "board"));
        CRecordFile in(f);
        // Storing writes two bytes ahead of the part that the loading call reads itself, so they
        // are stepped over first.
        ASSERT_TRUE(in.Skip(2));
        ASSERT_EQ(board->Serialize(in, 0, nullptr, nullptr), 1);
    }
    board->SetImageId(g->graphics->CreateBlankImage(112, 25));
    CSpringboard* s = Add(std::move(board));

    Place(100.0f, 100.0f, HeroFalling);
    g->CollideHeroWithActors();
    EXPECT_EQ(hero->GetState(), HeroJumping);
    EXPECT_EQ(g->jumpLimit, 60.0f);
    // The launch starts a new jump: the height counts from 0 up to the limit taken from the board.
    EXPECT_EQ(g->jumpHeight, 0.0f);
    EXPECT_EQ(hero->GetY(), 125 - 32.0f);
    EXPECT_EQ(s->IsAnimating(), 1);

    // From the side it is solid.
    Place(80.0f, 125.0f, HeroWalking);
    g->CollideHeroWithActors();
    // His right edge at 97 overlapped the board's left edge at 95, so he is moved back to 94 and
    // keeps walking.
    EXPECT_EQ(HeroRect().right, 94);
    EXPECT_EQ(hero->GetState(), HeroWalking);

    // Hidden by a trigger, it neither launches nor carries.
    s->Trigger(nullptr);
    Place(100.0f, 100.0f, HeroFalling);
    g->CollideHeroWithActors();
    EXPECT_EQ(hero->GetState(), HeroFalling);
}

// The ledge's top at 131 is one pixel under his feet, so standing there is what sets it off. It
// still carries him after 56 frames and is finished and hidden in the 57th, but he starts to fall
// only in the 58th, when the support check no longer finds it.
TEST_F(Carriers, ACrumblingLedgeLetsTheHeroFallAfterItCrumbles) {
    auto ledge = std::make_unique<CCrumblingPlatform>();
    ledge->SetRect(95, 131, 129, 148);
    ledge->SetImageId(g->graphics->CreateBlankImage(34 * 8, 17));
    CCrumblingPlatform* p = Add(std::move(ledge));
    Frames(56);  // the support check tells it from the first frame on
    EXPECT_EQ(p->IsTriggered(), 1);
    EXPECT_EQ(p->IsHidden(), 0);
    EXPECT_EQ(hero->GetState(), HeroStanding);
    Frames(1);
    EXPECT_EQ(p->IsFinished(), 1);
    EXPECT_EQ(p->IsHidden(), 1);
    Frames(1);
    EXPECT_EQ(hero->GetState(), HeroFalling);
}

}  // namespace
