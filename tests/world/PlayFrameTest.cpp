/*
 * Steps the game frame by frame with a hero in a bare room and checks movement, support, damage,
 * clamping, menus and ambient sound. A test places the hero, adds actors, holds or releases keys,
 * runs whole frames and then reads the hero and the game's fields. Those fields carry over between
 * frames, so the order of key changes and the exact frame counts matter. A frame lasts 1/32 s,
 * which makes steps such as 41/32 (walking) and 1.875 (falling) exact in binary, so many results
 * are compared with plain equality. Boxes touch when their edges are equal: a hero whose bottom is
 * 130 stands clear of a floor whose top is 131.
 */
#include <gtest/gtest.h>

#include "PlayRoom.h"
#include "objects/LadderZone.h"
#include "objects/Rope.h"
#include "objects/RopeVariant.h"
#include "sound/SoundEngine.h"
#include "support/TestNames.h"

namespace worldtest {
namespace {

using PlayFrame = PlayRoom;

// Eight frames of 41/32 pixels move him 10.25, from 100 to 110.25. The frame after the release
// adds no movement, and his box drops the fraction: left 110, right 127.
TEST_F(PlayFrame, WalkingMovesFortyOnePixelsASecondAndStopsToStand) {
    FloorUnder(100.0f);
    Hold(kRight);
    Frames(8);
    EXPECT_FLOAT_EQ(hero->GetX(), 100.0f + 8 * 41.0f / 32.0f);
    EXPECT_EQ(hero->GetState(), HeroWalking);
    EXPECT_EQ(hero->GetFacing(), FacingRight);
    Let(kRight);
    Frames(1);
    EXPECT_EQ(hero->GetState(), HeroStanding);
    EXPECT_EQ(hero->GetX(), 110.25f);
    EXPECT_EQ(HeroRect().left, 110);
    EXPECT_EQ(HeroRect().right, 127);
}

// The two steps cancel within each frame, so x stays exactly 100, yet the frame still counts as
// walking.
TEST_F(PlayFrame, LeftAndRightTogetherCancelAndFaceRight) {
    FloorUnder(100.0f);
    Hold(kLeft);
    Hold(kRight);
    Frames(3);
    EXPECT_EQ(hero->GetX(), 100.0f);
    EXPECT_EQ(hero->GetFacing(), FacingRight);
    EXPECT_EQ(hero->GetState(), HeroWalking);  // a movement key moved him
}

// After 19 frames he has risen 35.625 pixels; a 20th step would make 37.5, over the limit of 37.
// That frame only turns the jump into a fall, so he peaks at y 64.375. Falling 19 steps brings him
// back to y 100, and the 20th puts his bottom at 131, on the floor. The fall is far too short to
// hurt.
TEST_F(PlayFrame, JumpRisesToItsLimitThenFallsAndLands) {
    FloorUnder(100.0f);
    Hold(kJump);
    // The key is down for one frame only; the jump goes on to its limit without it.
    Frames(1);
    Let(kJump);
    EXPECT_EQ(hero->GetState(), HeroJumping);
    EXPECT_EQ(g->jumpLimit, 37.0f);
    EXPECT_EQ(hero->GetY(), 100.0f - 1.875f);
    Frames(18);
    EXPECT_EQ(hero->GetState(), HeroJumping);
    EXPECT_EQ(hero->GetY(), 100.0f - 19 * 1.875f);
    // The 20th frame passes the limit: the height is capped, y stays.
    Frames(1);
    EXPECT_EQ(hero->GetState(), HeroFalling);
    EXPECT_EQ(g->jumpHeight, 37.0f);
    EXPECT_EQ(hero->GetY(), 64.375f);
    Frames(19);
    EXPECT_EQ(hero->GetState(), HeroFalling);
    Frames(1);  // bottom meets the floor: pushed up one pixel clear of it
    EXPECT_EQ(hero->GetState(), HeroStanding);
    EXPECT_EQ(HeroRect().bottom, 130);
    EXPECT_EQ(g->fallDistance, 0.0f);
    EXPECT_EQ(hero->GetEnergy(), 100.0f);
}

TEST_F(PlayFrame, JumpKeyDoesNothingWhileFalling) {
    Place(100.0f, 100.0f, HeroFalling);
    Hold(kJump);
    Frames(2);
    EXPECT_EQ(hero->GetState(), HeroFalling);
    EXPECT_EQ(hero->GetY(), 100.0f + 2 * 1.875f);
}

// The ceiling does not end a jump at first touch. Each blocked frame adds to ceilingBump, and the
// fall starts once the sum is over 3.0: 19 bumps give 2.96875, 20 give 3.125. Frames 5 to 24 are
// those 20 bumps, and the sum is back at zero afterwards.
TEST_F(PlayFrame, CeilingBumpTurnsAJumpIntoAFallAfterItPassesThree) {
    FloorUnder(100.0f);
    Wall(0, 50, 640, 90);  // ceiling, bottom at 90
    Hold(kJump);
    Frames(1);
    Let(kJump);
    g->jumpLimit = 1000.0f;  // only the ceiling ends this jump
    int frames = 1;
    // The frame bound ends the loop should the jump never turn into a fall.
    while (hero->GetState() == HeroJumping && frames < 100) {
        ASSERT_EQ(Frame(), 1);
        ++frames;
        EXPECT_GE(HeroRect().top, 91);  // never inside the ceiling
    }
    EXPECT_EQ(hero->GetState(), HeroFalling);
    EXPECT_EQ(g->ceilingBump, 0.0f);
    // The top reaches the ceiling in frame 5; 5/32 a bump, above 3.0 after 20 bumps.
    EXPECT_EQ(frames, 24);
}

struct StepCase {
    const char* name;
    int stepHeight;
    bool climbs;
};

class StepUp : public PlayRoom, public ::testing::WithParamInterface<StepCase> {};

// His right edge starts at 117, is at 118 after one frame and would be at 119, the step's left
// edge, after two. A rise of up to two pixels lifts him by the step's height; from three on he is
// held at 118 and still counts as walking.
TEST_P(StepUp, LowStepsAreClimbedHigherOnesStop) {
    const StepCase c = GetParam();
    FloorUnder(100.0f);                      // floor top 131
    Wall(119, 131 - c.stepHeight, 300, 200);  // a step to the right
    Hold(kRight);
    Frames(2);  // second frame: the right edge reaches the step
    if (c.climbs) {
        EXPECT_EQ(hero->GetY(), 100.0f - c.stepHeight);
        EXPECT_EQ(HeroRect().bottom, 130 - c.stepHeight);
    } else {
        EXPECT_EQ(hero->GetY(), 100.0f);
        EXPECT_EQ(HeroRect().right, 118);  // one pixel clear of the step
    }
    EXPECT_EQ(hero->GetState(), HeroWalking);
}

INSTANTIATE_TEST_SUITE_P(Heights, StepUp,
                         ::testing::Values(StepCase{"OnePixel", 1, true}, StepCase{"TwoPixels", 2, true},
                                           StepCase{"ThreePixels", 3, false}, StepCase{"FivePixels", 5, false}),
                         harness::ByCaseName());

struct SupportCase {
    const char* name;
    int type;
    int stateAfter;
    int ladderBelow;
    int contacts;  // in three frames
};

class Support : public PlayRoom, public ::testing::WithParamInterface<SupportCase> {};

// His feet end at 130 and the actor starts at 131, so only the look one pixel down can find it.
// The contact count tells actors that are notified each frame from those that merely carry him.
TEST_P(Support, WhatLiesOnePixelUnderTheFeetCarriesTheHeroOrNot) {
    const SupportCase& c = GetParam();
    ProbeActor* under = AddProbe(c.type, RECT{90, 131, 140, 160});
    Frames(3);
    EXPECT_EQ(hero->GetState(), c.stateAfter);
    EXPECT_EQ(g->ladderBelow, c.ladderBelow);
    EXPECT_EQ(under->contacts, c.contacts);
}

INSTANTIATE_TEST_SUITE_P(
    ByType, Support,
    ::testing::Values(SupportCase{"Wall", TypeWall, HeroStanding, 0, 0},
                      SupportCase{"LadderTop", TypeLadderZone, HeroStanding, 1, 0},
                      SupportCase{"SinkingPlatformIsToldEveryFrame", TypeSinkingPlatform, HeroStanding, 0, 3},
                      SupportCase{"Pit", TypePit, HeroStanding, 0, 3},
                      SupportCase{"RopeCarriesNothing", TypeRope, HeroFalling, 0, 0},
                      SupportCase{"DestinationCarriesNothing", TypeTeleportDestination, HeroFalling, 0, 0}),
    [](const ::testing::TestParamInfo<SupportCase>& info) { return std::string(info.param.name); });

// The distance is cut to whole pixels before 71 is taken off, and each pixel left costs 100/48
// energy. So 71.9 costs nothing, 100 costs 29 shares, and 119 costs 48 shares, the full 100. The
// distance is cleared even when nothing is lost.
TEST_F(PlayFrame, FallDamageStartsAboveSeventyOnePixels) {
    struct Case {
        float distance;
        float damage;
    } cases[] = {{0.0f, 0.0f},   {71.0f, 0.0f},           {71.9f, 0.0f},
                 {72.0f, 100.0f / 48.0f}, {100.0f, 2900.0f / 48.0f}, {119.0f, 100.0f}};
    for (const Case& c : cases) {
        // Energy is refilled because each call takes its damage from the same hero.
        hero->SetEnergy(100.0f);
        g->fallDistance = c.distance;
        g->ApplyFallDamage();
        EXPECT_FLOAT_EQ(hero->GetEnergy(), 100.0f - c.damage) << c.distance;
        EXPECT_EQ(g->fallDistance, 0.0f);
    }
}

// The landing frame's own step counts too: 58 frames give 108.75 pixels, only 37 whole pixels over
// the threshold, while the expected damage is for 39.
TEST_F(PlayFrame, ALongFallHurtsOnLanding) {
    Wall(0, 200, 640, 240);
    Place(100.0f, 60.0f, HeroFalling);
    Frames(58);
    EXPECT_EQ(hero->GetState(), HeroFalling);
    EXPECT_EQ(g->fallDistance, 58 * 1.875f);
    Frames(1);
    EXPECT_EQ(hero->GetState(), HeroStanding);
    EXPECT_EQ(HeroRect().bottom, 199);
    // 59 frames: 110.625 pixels, trunc(39.625) = 39 over the threshold.
    EXPECT_EQ(hero->GetEnergy(), 100.0f - 39 * 100.0f / 48.0f);
    EXPECT_EQ(g->fallDistance, 0.0f);
}

TEST_F(PlayFrame, ClimbingALadderUpAndDownWithoutGravity) {
    Add(std::make_unique<CLadderZone>())->SetRect(90, 40, 130, 140);
    Place(100.0f, 80.0f, HeroFalling);
    // This frame runs before Up is held, so onLadder is already set when the key is read.
    Frames(1);  // the pass finds the zone
    EXPECT_EQ(g->onLadder, 1);
    // Taken after the first frame, since he may have fallen during it. The later checks are
    // relative: one step up, then two down, ends one step below this height.
    const float y = hero->GetY();
    Hold(kUp);
    Frames(1);
    EXPECT_EQ(hero->GetState(), HeroOnLadder);
    EXPECT_EQ(hero->GetY(), y - 41.0f / 32.0f);
    Let(kUp);
    Frames(3);  // no gravity on the ladder
    EXPECT_EQ(hero->GetY(), y - 41.0f / 32.0f);
    Hold(kDown);
    Frames(2);
    EXPECT_EQ(hero->GetY(), y + 41.0f / 32.0f);
    EXPECT_EQ(hero->GetState(), HeroOnLadder);
}

// The ladder and the floor meet at 131. The step down is refused, so y stays at 100, but trying it
// takes him off the ladder.
TEST_F(PlayFrame, DownAtTheFootOfALadderWalksOff) {
    FloorUnder(100.0f);
    Add(std::make_unique<CLadderZone>())->SetRect(90, 40, 130, 131);
    Place(100.0f, 100.0f, HeroOnLadder);
    Frames(1);
    ASSERT_EQ(g->onLadder, 1);
    Hold(kDown);
    Frames(1);  // the box one pixel lower meets the floor
    EXPECT_NE(hero->GetState(), HeroOnLadder);
    EXPECT_EQ(hero->GetY(), 100.0f);
}

// Turning also shifts him so that he reaches across the rope from the other side. Held on its
// right reach, his right edge is 110, three pixels past the rope, so x is 93; facing left, his
// left edge is 102, three pixels before it.
TEST_F(PlayFrame, ARopeHoldsTheHeroAndLeftOrRightOnlyTurnHim) {
    Add(std::make_unique<CRope>())->SetRect(105, 60, 107, 160);
    Place(100.0f, 100.0f, HeroFalling);
    Frames(1);
    ASSERT_EQ(g->onRope, 1);
    Hold(kUp);
    Frames(1);
    EXPECT_EQ(hero->GetState(), HeroOnRope);
    EXPECT_EQ(hero->GetX(), (107 + 3) - 17.0f);  // held right of the rope
    Let(kUp);
    const float y = hero->GetY();
    Hold(kLeft);
    Frames(1);
    EXPECT_EQ(hero->GetFacing(), FacingLeft);
    EXPECT_EQ(hero->GetX(), 105 - 3.0f);
    EXPECT_EQ(hero->GetY(), y);
    Let(kLeft);
    Hold(kJump);
    Frames(1);
    EXPECT_EQ(hero->GetState(), HeroJumping);  // a rope allows a jump
}

// The same place as the rope above: a shown rope variant lets him fall on.
TEST_F(PlayFrame, AShownRopeVariantNeverHoldsTheHero) {
    Add(std::make_unique<CRopeVariant>())->SetRect(105, 60, 107, 160);
    Place(100.0f, 100.0f, HeroFalling);
    Frames(1);
    EXPECT_EQ(g->onRope, 0);
    Hold(kUp);
    Frames(1);
    EXPECT_EQ(g->onRope, 0);
    EXPECT_EQ(hero->GetState(), HeroFalling);
    EXPECT_GT(hero->GetY(), 100.0f);
}

// The field's side limits are 17 and 629, and a single frame brings him back to the limit he
// crossed.
TEST_F(PlayFrame, PlayFieldClampKeepsTheHeroInside) {
    FloorUnder(100.0f);
    Place(615.0f, 100.0f, HeroStanding);  // right edge 632 > 629
    Frames(1);
    EXPECT_EQ(HeroRect().right, 629);
    Place(10.0f, 100.0f, HeroStanding);
    Frames(1);
    EXPECT_EQ(HeroRect().left, 17);
}

// The ladder reaches up to 40, beyond the field's top at 55, so the field and not the ladder's end
// stops him. The top edge works through the same bump count as a ceiling: frames 4 to 23 are the
// 20 bumps.
TEST_F(PlayFrame, ClimbingAgainstTheTopOfThePlayFieldEndsInAFall) {
    Add(std::make_unique<CLadderZone>())->SetRect(90, 40, 130, 200);
    Place(100.0f, 60.0f, HeroOnLadder);
    Frames(1);
    Hold(kUp);
    int frames = 0;
    while (hero->GetState() == HeroOnLadder && frames < 100) {
        ASSERT_EQ(Frame(), 1);
        ++frames;
        EXPECT_GE(HeroRect().top, 55);
    }
    EXPECT_EQ(hero->GetState(), HeroFalling);
    EXPECT_EQ(g->ceilingBump, 0.0f);
    // 60 - 55 at 41/32 a frame: the top crosses in frame 4, then 20 bumps.
    EXPECT_EQ(frames, 23);
}

// From y 330 his bottom is at 463 after 55 frames, which the field still allows; the next step
// takes it to 465, so he is set back to 463 and lands. The 105 pixels fallen cost 34 shares.
TEST_F(PlayFrame, PlayFieldBottomIsAFloorWithFallDamage) {
    Place(100.0f, 330.0f, HeroFalling);
    Frames(55);
    EXPECT_EQ(hero->GetState(), HeroFalling);
    Frames(1);  // 56 frames, 105 pixels
    EXPECT_EQ(HeroRect().bottom, 463);
    EXPECT_EQ(hero->GetState(), HeroStanding);
    EXPECT_FLOAT_EQ(hero->GetEnergy(), 100.0f - 34 * 100.0f / 48.0f);
}

TEST_F(PlayFrame, AHeroWhollyBelowThePlayFieldIsPutBackAndLands) {
    // A long frame can carry a falling hero clean past the bottom edge.
    Place(100.0f, 470.0f, HeroFalling);
    Frames(1);
    EXPECT_EQ(HeroRect().bottom, 463);
    EXPECT_EQ(hero->GetState(), HeroStanding);
    // More frames show that he rests on the edge rather than falling and being put back again.
    Frames(10);
    EXPECT_EQ(HeroRect().bottom, 463);
    Place(700.0f, 200.0f, HeroStanding);  // wholly right of the field
    Frames(1);
    EXPECT_EQ(HeroRect().right, 629);
}

// The delay of 2 s uses up 64 frames, then the picture number moves by 13/32 a frame. It is
// 16.65625 after 41 frames and 17.0625 after 42, which turns it round at 16. Going back, 39 frames
// leave 0.15625 and the 40th passes zero and ends the effect.
TEST_F(PlayFrame, EnteringEffectWaitsTwoSecondsThenRunsForwardAndBack) {
    g->enteringEffectOn = 1;
    g->enteringEffectReversing = 0;
    g->enteringEffectFrame = 0.0f;
    g->enteringEffectDelay = 2.0f;
    Place(100.0f, 100.0f, HeroFalling);
    Hold(kRight);  // keys are ignored while it runs
    Frames(64);
    EXPECT_EQ(g->enteringEffectDelay, 0.0f);
    EXPECT_EQ(g->enteringEffectFrame, 0.0f);
    Frames(41);
    EXPECT_EQ(g->enteringEffectFrame, 41 * 13.0f / 32.0f);
    EXPECT_EQ(g->enteringEffectReversing, 0);
    Frames(1);  // passes 17: back to 16, reversing
    EXPECT_EQ(g->enteringEffectFrame, 16.0f);
    EXPECT_EQ(g->enteringEffectReversing, 1);
    Frames(39);
    EXPECT_EQ(g->enteringEffectOn, 1);
    Frames(1);
    EXPECT_EQ(g->enteringEffectOn, 0);
    EXPECT_EQ(g->enteringEffectFrame, 0.0f);
    // The hero was neither moved nor dropped.
    EXPECT_EQ(hero->GetX(), 100.0f);
    EXPECT_EQ(hero->GetY(), 100.0f);
}

// The action key stays down from the walk until the menu opens, so it is his state as the keys are
// read that decides, not a fresh press.
TEST_F(PlayFrame, ActionKeyOpensTheMenuOnlyWhileStanding) {
    FloorUnder(100.0f);
    CActionMenu* menu = AddMenu({{"Use", MenuItemEnabled}, {"Look", MenuItemEnabled}});
    auto* thing = Add(std::make_unique<ProbeUsable>(TypeUsableActor, RECT{95, 95, 125, 135}));
    thing->SetMenuIndex(1);
    thing->SetMenu(menu);
    Frames(1);
    ASSERT_EQ(g->target, thing);
    Hold(kRight);
    Frames(1);
    Hold(kAction);
    Frames(1);  // walking: the key does nothing
    EXPECT_EQ(hero->GetState(), HeroWalking);
    Let(kRight);
    Frames(1);  // still walking when the keys are read; stands after
    EXPECT_EQ(hero->GetState(), HeroStanding);
    Frames(1);
    EXPECT_EQ(hero->GetState(), HeroInMenu);
    EXPECT_EQ(menu->GetSelection(), 0);
}

// The lift raises him one pixel, so his top goes from 100 to 99 and meets both obstacles in the
// same frame. Each takes one energy, but the lift may turn only once: a second turn would undo the
// first and press him on upwards.
TEST_F(PlayFrame, SqueezedBetweenABlockAndTwoObstaclesIsHurtTwiceAndReversesOnce) {
    // The hero rides a vertical block on its way up into a wall and another block.
    auto* lift = AddProbe(TypeMovingBlock, RECT{90, 131, 140, 150});
    lift->SetAxis(AxisVertical, 0);
    lift->stepY = -1;
    AddProbe(TypeMovingBlock, RECT{100, 60, 140, 99});  // just over his head
    Wall(100, 80, 110, 99);
    Frames(1);
    ASSERT_EQ(g->platform, lift);
    EXPECT_EQ(lift->GetDirection(), 1);  // one turn, not two
    EXPECT_EQ(hero->GetEnergy(), 98.0f);  // once by the wall, once by the block
    EXPECT_EQ(lift->GetRect().top, HeroRect().bottom + 1);
}

struct SqueezeCase {
    const char* name;
    bool wall;
    bool block;
    float energy;
    // 0 if the lift keeps its first direction, 1 once it has turned.
    int direction;
};

class Squeeze : public PlayRoom, public ::testing::WithParamInterface<SqueezeCase> {};

// A block rising under the hero; over his head a wall, another block, both or nothing.
TEST_P(Squeeze, EachObstacleOverARisingBlockHurtsTheHeroOnce) {
    const SqueezeCase& c = GetParam();
    auto* lift = AddProbe(TypeMovingBlock, RECT{90, 131, 140, 150});
    lift->SetAxis(AxisVertical, 0);
    lift->stepY = -1;
    if (c.block) AddProbe(TypeMovingBlock, RECT{100, 60, 140, 99});
    if (c.wall) Wall(100, 80, 110, 99);
    Frames(1);
    ASSERT_EQ(g->platform, lift);
    EXPECT_EQ(hero->GetEnergy(), c.energy);
    EXPECT_EQ(lift->GetDirection(), c.direction);
}

INSTANTIATE_TEST_SUITE_P(PlayFrame, Squeeze,
                         ::testing::Values(SqueezeCase{"Nothing", false, false, 100.0f, 0},
                                           SqueezeCase{"Wall", true, false, 99.0f, 1},
                                           SqueezeCase{"Block", false, true, 99.0f, 1},
                                           SqueezeCase{"WallAndBlock", true, true, 98.0f, 1}),
                         harness::ByCaseName());

// The effect ignores the movement keys but not this one. A room count of zero shows that the level
// was given up along with the change of state.
TEST_F(PlayFrame, F4LeavesForTheMainMenuEvenDuringTheEnteringEffect) {
    g->enteringEffectOn = 1;
    g->enteringEffectDelay = 2.0f;
    Hold(kF4);
    Frames(1);
    EXPECT_EQ(g->state, StateMainMenu);
    EXPECT_EQ(g->roomCount, 0);
}

class Ambient : public PlayRoom {
protected:
    Ambient() : PlayRoom(true) {}
};

// 800 frames make exactly 25 s, and the sound needs more, so it plays in frame 801. The second
// wait is again 801 frames, so the timer restarts from zero; carrying the extra 1/32 s over would
// bring the next play one frame early.
TEST_F(Ambient, AOneShotAmbientPlaysEachTimeMoreThanTwentyFiveSecondsGathered) {
    ASSERT_EQ(g->soundEnabled, 1);
    FloorUnder(100.0f);
    ASSERT_EQ(g->SetupLevel1(1), 1);  // restoring: the sound alone
    Frames(800);  // exactly 25 s: not yet
    EXPECT_EQ(h.CountPlays("l1_snd.wav"), 0);
    Frames(1);
    EXPECT_EQ(h.CountPlays("l1_snd.wav"), 1);
    Frames(800);
    EXPECT_EQ(h.CountPlays("l1_snd.wav"), 1);
    Frames(1);
    EXPECT_EQ(h.CountPlays("l1_snd.wav"), 2);
}

// The frame itself checks whether the loop is playing, so whatever stops the sound need not start
// it again.
TEST_F(Ambient, ALoopingAmbientIsStartedAgainWheneverItIsFoundStopped) {
    FloorUnder(100.0f);
    ASSERT_EQ(g->SetupLevel2(1), 1);
    Frames(1);
    EXPECT_EQ(g->sound->IsPlaying(g->ambientSound), 1);
    g->sound->Stop(g->ambientSound);
    Frames(1);
    EXPECT_EQ(g->sound->IsPlaying(g->ambientSound), 1);
}

}  // namespace
}  // namespace worldtest
