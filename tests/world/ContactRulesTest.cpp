/*
 * Checks what one pass of CollideHeroWithActors does for each actor type. The table cases place
 * the hero at a fixed spot, add one actor and compare his position and state, the game's target
 * and the number of OnContact calls afterwards. The type picks the rule, but the active flag, the
 * hidden flag and the level can change it, so several types appear more than once. The later tests
 * cover what a single row cannot express: the level-4 sliding platform, and hazards whose
 * direction or surroundings matter.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PlayRoom.h"

namespace worldtest {
namespace {

// The hero stands at (100, 100), H = {100, 100, 117, 130}, and touches one
// actor. Each case names the situation and what the pass leaves.
struct RuleCase {
    // Also becomes the suffix of the generated test name, so it has to be unique and made of
    // letters, digits or underscores.
    const char* name;
    int type;
    RECT rect;
    int heroState;
    bool usable;    // made as a usable object with a menu
    int active;     // usable objects only
    int hidden;
    int level;
    float x, y;     // the hero after the pass
    int stateAfter;
    bool targeted;
    int contacts;   // OnContact calls on the actor
};

// Takes the ready-made room from PlayRoom and one table row per test.
class ContactRule : public PlayRoom, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(ContactRule, AppliesTheRuleOfTheType) {
    const RuleCase& c = GetParam();
    // The level is set before the pass because the sliding platform's rule depends on it.
    g->level = c.level;
    Place(100.0f, 100.0f, c.heroState);
    CActor* actor = nullptr;
    // The two actor classes keep separate counters, so the check at the end goes through a pointer
    // to whichever one was made.
    int* contacts = nullptr;
    // Adds a contact counter to the usable probe, so that rows with a menu can also prove that no
    // OnContact call was made.
    struct ContactUsable : ProbeUsable {
        using ProbeUsable::ProbeUsable;
        void OnContact(CActor*, CFrameTimer*) override { ++contacts; }
        int contacts = 0;
    };
    if (c.usable) {
        auto* u = Add(std::make_unique<ContactUsable>(c.type, c.rect));
        // A usable object gets a real menu, since one that is met without a menu ends the game,
        // and the last check expects no quit request.
        u->SetMenuIndex(1);
        u->SetMenu(AddMenu({{"Do", MenuItemEnabled}}));
        u->SetActive(c.active);
        actor = u;
        contacts = &u->contacts;
    } else {
        ProbeActor* p = AddProbe(c.type, c.rect);
        actor = p;
        contacts = &p->contacts;
    }
    actor->SetHidden(c.hidden);
    g->CollideHeroWithActors();
    EXPECT_EQ(hero->GetX(), c.x);
    EXPECT_EQ(hero->GetY(), c.y);
    EXPECT_EQ(hero->GetState(), c.stateAfter);
    // Compares the match itself, so a row that expects no target fails only if this actor was
    // chosen.
    EXPECT_EQ(g->target == actor, c.targeted);
    EXPECT_EQ(*contacts, c.contacts);
    EXPECT_EQ(g->quitRequested, 0);
}

// An actor at his right: {110, 90, 140, 140}; under his feet: {90, 125, 140, 160}.
constexpr RECT kRight{110, 90, 140, 140};
// Overlaps the hero's lowest 5 pixels. Landing on it puts his feet one pixel above its top: 125 -
// 1 - 30 = 94.
constexpr RECT kUnder{90, 125, 140, 160};
// Holds the whole of H, so rules that need the hero wholly inside are met as well.
constexpr RECT kAround{90, 90, 140, 140};

// A solid actor at kRight leaves a one-pixel gap: 110 - 1 - 17 = 92. A locked door lets a standing
// hero touch it instead, 110 - 17 = 93, and becomes the target. For ladder spots, bridges and
// locked doors the active flag switches the rule: active they are targets, while used up they act
// as a ladder, carry the hero or let him through.
INSTANTIATE_TEST_SUITE_P(
    ByType, ContactRule,
    ::testing::Values(
        RuleCase{"WallIsSolid", TypeWall, kRight, HeroWalking, false, 1, 0, 1, 92, 100, HeroWalking, false, 0},
        RuleCase{"SwingGateIsSolid", TypeSwingGate, kRight, HeroWalking, false, 1, 0, 1, 92, 100, HeroWalking, false,
                 0},
        RuleCase{"TimedBlockIsSolid", TypeTimedBlock, kRight, HeroWalking, true, 1, 0, 1, 92, 100, HeroWalking, false,
                 0},
        RuleCase{"HiddenActorsAreNeverTouched", TypeTimedBlock, kRight, HeroWalking, true, 1, 1, 1, 100, 100,
                 HeroWalking, false, 0},
        RuleCase{"ActiveMenuObjectIsTargeted", TypeUsableActor, kAround, HeroStanding, true, 1, 0, 1, 100, 100,
                 HeroStanding, true, 0},
        RuleCase{"UsedMenuObjectIsNot", TypeUsableActor, kAround, HeroStanding, true, 0, 0, 1, 100, 100, HeroStanding,
                 false, 0},
        RuleCase{"SavePointIsAMenuObject", TypeSavePoint, kAround, HeroStanding, true, 1, 0, 1, 100, 100,
                 HeroStanding, true, 0},
        RuleCase{"ActiveLadderSpotIsTargeted", TypeLadderSpot, kAround, HeroOnLadder, true, 1, 0, 1, 100, 100,
                 HeroWalking, true, 0},
        RuleCase{"PlacedLadderSpotIsALadder", TypeLadderSpot, kAround, HeroOnLadder, true, 0, 0, 1, 100, 100,
                 HeroOnLadder, false, 0},
        RuleCase{"UnlaidBridgeIsTargeted", TypeBridge, kUnder, HeroWalking, true, 1, 0, 1, 100, 100, HeroWalking, true,
                 0},
        RuleCase{"LaidBridgeCarries", TypeBridge, kUnder, HeroFalling, true, 0, 0, 1, 100, 94, HeroWalking, false, 0},
        RuleCase{"UnlockedDoorIsPassedThrough", TypeLockedDoor, kRight, HeroWalking, true, 0, 0, 1, 100, 100,
                 HeroWalking, false, 0},
        RuleCase{"LockedDoorIsADoor", TypeLockedDoor, kRight, HeroStanding, true, 1, 0, 1, 110 - 17, 100,
                 HeroStanding, true, 0},
        RuleCase{"SinkingPlatformIsToldAndSolid", TypeSinkingPlatform, kUnder, HeroFalling, false, 1, 0, 1, 100, 94,
                 HeroWalking, false, 1},
        RuleCase{"WaterfallIsOnlyTold", TypeWaterfall, kAround, HeroWalking, false, 1, 0, 1, 100, 100, HeroWalking,
                 false, 1},
        RuleCase{"SlidingPlatformIsSolidOffLevelFour", TypeSlidingPlatform, kRight, HeroWalking, true, 1, 0, 1, 92,
                 100, HeroWalking, false, 0},
        RuleCase{"DestinationIsPassedThrough", TypeTeleportDestination, kAround, HeroWalking, false, 1, 0, 1, 100, 100,
                 HeroWalking, false, 0},
        RuleCase{"SetUpObjectsWithoutRuleArePassedThrough", TypeTriggerCounter, kAround, HeroWalking, true, 1, 0, 1,
                 100, 100, HeroWalking, false, 0}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// The height comes from a fixed surface line at 266 and not from the deck's top of 200: 266 - 1 -
// 30 = 235. The deck's real top is still remembered in platformLastTop, and the deck is both
// platform and target after the same pass.
TEST_F(PlayRoom, OnLevelFourASlidingPlatformCarriesAtTwoThirtyFiveWhateverItsTop) {
    g->level = 4;
    auto* deck = Add(std::make_unique<ProbeUsable>(TypeSlidingPlatform, RECT{90, 200, 140, 280}));
    deck->SetMenu(AddMenu({{"Ride", MenuItemEnabled}}));
    Place(100.0f, 237.0f, HeroFalling);  // his feet inside the surface from 266 down
    g->CollideHeroWithActors();
    EXPECT_EQ(hero->GetY(), 235.0f);
    EXPECT_EQ(hero->GetState(), HeroWalking);
    EXPECT_EQ(g->onPlatform, 1);
    EXPECT_EQ(g->platform, deck);
    EXPECT_EQ(g->platformLastTop, 200);
    EXPECT_EQ(g->target, deck);  // wholly inside it
}

// Active hazards hurt through their own contact; the piston and the rolling
// crusher also move the hero.
class Hazards : public PlayRoom {
protected:
    // A probe that is already an active hazard, with the direction the piston rule reads.
    struct Hazard : ProbeActor {
        Hazard(int t, RECT r, int16_t dir) : ProbeActor(t, r) {
            hazard = 1;
            direction = dir;
        }
    };
    Hazard* AddHazard(int type, RECT r, int16_t dir = 0) { return Add(std::make_unique<Hazard>(type, r, dir)); }
};

TEST_F(Hazards, APlainHazardIsTouchedWithoutMovingTheHero) {
    Hazard* h = AddHazard(TypeHazardActor, kAround);
    g->CollideHeroWithActors();
    EXPECT_EQ(h->contacts, 1);
    EXPECT_EQ(hero->GetX(), 100.0f);
}

TEST_F(Hazards, APistonMovingBackPushesTheHeroAsideUnhurt) {
    // The overlap is 5 pixels wide and 2 high. The push goes left to 112 - 1 - 17 = 94, and with
    // direction 0 OnContact is not called.
    Hazard* p = AddHazard(TypePiston, RECT{112, 80, 140, 102}, 0);  // at his top-right corner
    g->CollideHeroWithActors();
    EXPECT_EQ(p->contacts, 0);
    EXPECT_EQ(hero->GetX(), 100.0f - 6);
}

TEST_F(Hazards, APistonComingDownStrikesWithoutPushing) {
    // Same rectangle as in the test before, so only the direction makes the difference: 1 strikes
    // and leaves the hero where he is.
    Hazard* p = AddHazard(TypePiston, RECT{112, 80, 140, 102}, 1);
    g->CollideHeroWithActors();
    EXPECT_EQ(p->contacts, 1);
    EXPECT_EQ(hero->GetX(), 100.0f);
}

TEST_F(Hazards, ARollingCrusherAgainstAWallCostsAHundred) {
    // Ends at 99, so the hero at 100 is clear of it until the crusher pushes him to 92, where the
    // two overlap. He stays there and loses his full energy of 100.
    Wall(80, 90, 99, 140);  // just left of the hero
    Hazard* crusher = AddHazard(TypeRollingHazard, kRight);
    g->CollideHeroWithActors();
    EXPECT_EQ(crusher->contacts, 1);
    EXPECT_EQ(hero->GetX(), 92.0f);
    EXPECT_EQ(hero->GetEnergy(), 0.0f);
    EXPECT_TRUE(hero->IsDead());
}

}  // namespace
}  // namespace worldtest
