#include <algorithm>
#include <string>

#include "LevelPlay.h"
#include "actors/UsableActor.h"
#include "objects/Cannon.h"
#include "objects/FireActor.h"
#include "objects/ItemGiver.h"
#include "objects/LockedDoor.h"
#include "objects/Mine.h"
#include "objects/MovingHazard.h"
#include "objects/SlidingDoor.h"
#include "objects/TrophyPuzzle.h"
#include "support/ScratchDir.h"
#include "tools/levels/Level2.h"

// Level 2 from its start by keys and mouse: the wrench from the toolbox opens
// the valve whose water puts the fire out before the first trophy; the
// dropper and the stone ball in the hall, the ball waited out on the shelf
// over its lane; the crab left behind up the garden's ladder, the coin on its
// ledge bought the old man's key, which opens the door before the third
// trophy; the plaque read and unbolted and the trophies set on their pedestals
// in the close-up open the door before the exit, after the game is saved.
namespace e2e {
namespace {

using namespace gen::level2;

struct Script {
    Player& p;
    harness::Harness& h;
    CGame* game;

    explicit Script(Player& player) : p(player), h(player.h), game(player.game) {}

    float Energy() const { return game->hero->GetEnergy(); }
    RECT Hero() const { return HeroBox(h); }
    CActor* Actor(int room, int index) const { return game->GetActor(room, index); }

    bool Carries(const std::string& name) const {
        for (int i = 0; i < p.Carried(); ++i)
            if (p.CarriedName(i) == name) return true;
        return false;
    }
    int SlotOf(const std::string& name) const {
        for (int i = 0; i < p.Carried(); ++i)
            if (p.CarriedName(i) == name) return i;
        return -1;
    }

    // Walks with the key held until done(), then stands a frame.
    bool Walk(int key, int limit, const std::function<bool()>& done) {
        const bool ok = p.Hold(key, limit, done);
        h.Step();
        return ok;
    }

    // The target's menu: opened with the action key, the entry chosen after
    // `down` steps down, then Return.
    void Choose(int down) {
        ASSERT_NE(game->target, nullptr);
        ASSERT_TRUE(StepUntil(h, 10, [&] { return StateOfHero(h) == HeroStanding; }));
        p.Tap(kAction);
        ASSERT_EQ(StateOfHero(h), HeroInMenu);
        for (int i = 0; i < down; ++i) p.Tap(kDown);
        p.Tap(kReturn);
    }

    // In the inventory opened for the target: the named item, then Use.
    void UseOnTarget(const std::string& name) {
        ASSERT_EQ(h.State(), StateInventory);
        ASSERT_EQ(game->inventoryForTarget, 1);
        const int slot = SlotOf(name);
        ASSERT_GE(slot, 0) << name;
        h.Step(2);
        h.Click(197 + 51 * (slot % 7), 180 + 51 * (slot / 7));
        h.Step(2);
        ASSERT_EQ(game->inventorySelection, slot);
        h.Click(572, 258);  // Use
        ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() != StateInventory; }));
    }

    // Climbs a ladder whose zone starts at left up to the given top.
    bool Climb(int key, int top) {
        return p.Hold(key, 400, [&] { return Hero().top == top; }) && StateOfHero(h) == HeroOnLadder;
    }

    bool ClimbDown() {
        return p.Hold(kDown, 400, [&] { return OnFeet(h) && Hero().bottom == gen::kFloorTop - 1; });
    }

    // Through a teleporter: answers when the next room stands ready.
    bool Teleport(int key, int room) {
        if (!p.Hold(key, 600, [&] { return h.State() == StateTeleport; })) return false;
        return StepUntil(h, 300, [&] { return h.State() == StatePlay; }) && game->currentRoom == room &&
               StepUntil(h, 60, [&] { return OnFeet(h); });
    }
};

}  // namespace

void PlayLevel2(Player& p) {
    Script s(p);
    harness::Harness& h = p.h;
    CGame* game = p.game;
    ASSERT_EQ(game->level, 2);
    ASSERT_EQ(game->currentRoom, 0);
    EXPECT_EQ(HeroBox(h).left, kStartLeft);
    EXPECT_FLOAT_EQ(s.Energy(), 100.0f);
    h.Step(2);
    p.ExpectBackgroundAt(320, 100);

    // Room 1. The first sign tells the menu keys; Escape closes its text.
    CActor* sign = s.Actor(0, 0);
    ASSERT_TRUE(s.Walk(kRight, 100, [&] { return game->target == sign; }));
    ASSERT_NO_FATAL_FAILURE(s.Choose(0));
    ASSERT_EQ(h.State(), StateTextBox);
    EXPECT_EQ(game->textBoxText, kFirstSign);
    // Escape held closes the text, then the menu that is open again.
    h.PressKey(kEscape);
    h.Step(2);
    h.ReleaseKey(kEscape);
    ASSERT_EQ(h.State(), StatePlay);
    ASSERT_EQ(StateOfHero(h), HeroWalking);

    // The fire burns on its ledge, after the room's own actors.
    auto* fire = dynamic_cast<CFireActor*>(s.Actor(0, kRoom1Actors));
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->IsActive(), 1);

    // The toolbox on the wall gives its wrench for the asking: the hero
    // reaches it from under it, not standing in it.
    CActor* toolbox = s.Actor(0, kToolboxActor - 1);
    ASSERT_TRUE(s.Walk(kRight, 300, [&] { return game->target == toolbox; }));
    EXPECT_EQ(HeroBox(h).top, toolbox->GetRect().bottom);
    ASSERT_NO_FATAL_FAILURE(s.Choose(0));
    h.Step(2);
    EXPECT_TRUE(s.Carries("Wrench"));
    EXPECT_EQ(game->bannerText, "Wrench");
    EXPECT_EQ(static_cast<CUsableActor*>(toolbox)->IsActive(), 0);

    // The wrench opens the valve (and stays): its water puts the fire out.
    CActor* valve = s.Actor(0, kValveActor - 1);
    ASSERT_TRUE(s.Walk(kRight, 100, [&] { return game->target == valve; }));
    ASSERT_NO_FATAL_FAILURE(s.Choose(0));
    ASSERT_NO_FATAL_FAILURE(s.UseOnTarget("Wrench"));
    EXPECT_TRUE(s.Carries("Wrench"));
    EXPECT_EQ(fire->IsActive(), 0);
    EXPECT_EQ(fire->IsWaterfallRunning(), 1);
    ASSERT_TRUE(StepUntil(h, 200, [&] { return fire->IsHidden() == 1; }));
    EXPECT_EQ(h.CountPlays("afterfire.wav"), 1);

    // Up the ladder: at its top he stands level with the ledge and walks off
    // onto it, to the first trophy where the fire was.
    ASSERT_TRUE(s.Walk(kLeft, 200, [&] { return HeroBox(h).left <= kFireLadderLeft + 6; }));
    ASSERT_TRUE(p.Hold(kUp, 600, [&] { return OnFeet(h) && HeroBox(h).bottom == kFireLedgeTop - 1; }));
    const float beforeLedge = s.Energy();
    ASSERT_TRUE(s.Walk(kLeft, 300, [&] { return s.Carries("Trophy 1"); }));
    EXPECT_FLOAT_EQ(s.Energy(), beforeLedge);  // the passage no longer burns
    ASSERT_TRUE(s.Walk(kRight, 300, [&] { return HeroBox(h).left >= kFireLadderLeft + 6; }));
    ASSERT_TRUE(s.ClimbDown());

    // Right along the floor, the milk on the way; the mine and the thorns
    // under the ledge are never touched.
    ASSERT_TRUE(s.Walk(kRight, 600, [&] { return game->milkCount == 1; }));
    EXPECT_FLOAT_EQ(s.Energy(), 100.0f);
    EXPECT_EQ(static_cast<CMine*>(s.Actor(0, kMineActor - 1))->IsActive(), 1);
    ASSERT_TRUE(s.Teleport(kRight, 1));
    ASSERT_EQ(HeroBox(h).left, 60);

    // Room 2. The dropper overhead hits once per shot.
    h.Step();
    p.ExpectBackgroundAt(600, 100);
    auto* dropper = static_cast<CMovingHazard*>(s.Actor(1, kDropperActor - 1));
    ASSERT_TRUE(s.Walk(kRight, 400, [&] { return HeroBox(h).left >= kDropperLeft - 4; }));
    float before = s.Energy();
    ASSERT_TRUE(StepUntil(h, 300, [&] { return s.Energy() < before; }));
    EXPECT_FLOAT_EQ(before - s.Energy(), kDropperDamage);
    h.Step(10);
    EXPECT_FLOAT_EQ(before - s.Energy(), kDropperDamage);

    // Out from under the dropper while it waits, short of the ball's lane.
    ASSERT_TRUE(dropper->IsPaused());
    ASSERT_TRUE(s.Walk(kRight, 100, [&] { return HeroBox(h).left >= kBallMin - 40; }));
    EXPECT_LT(HeroBox(h).right, kBallMin);
    // The stone ball rolls at him and pushes him back, hurting while it does.
    auto* ball = static_cast<CMovingHazard*>(s.Actor(1, kBallActor - 1));
    const int waitedAt = HeroBox(h).left;
    ASSERT_TRUE(StepUntil(h, 600, [&] { return !ball->IsPaused() && ball->GetDirection() != 1 &&
                                                  ball->GetRect().left < kBallMin + 30; }));
    before = s.Energy();
    ASSERT_TRUE(s.Walk(kRight, 120, [&] { return s.Energy() < before; }));
    const int hitAt = HeroBox(h).left;
    ASSERT_TRUE(StepUntil(h, 100, [&] { return ball->IsPaused(); }));
    EXPECT_EQ(ball->GetRect().left, kBallMin);
    EXPECT_LE(HeroBox(h).right, kBallMin);  // pushed back out of the lane
    EXPECT_LT(HeroBox(h).left, hitAt);
    EXPECT_GE(HeroBox(h).left, waitedAt);
    EXPECT_GT(before - s.Energy(), 0.0f);
    EXPECT_LT(before - s.Energy(), kBallDamage);
    // Behind the ball to the shelf's ladder, up onto the shelf over the lane
    // and the cake on it; the ball rolls back under him.
    ASSERT_TRUE(StepUntil(h, 300, [&] { return !ball->IsPaused(); }));
    ASSERT_TRUE(s.Walk(kRight, 300, [&] { return HeroBox(h).left >= kShelfLadderLeft + 6; }));
    before = s.Energy();
    ASSERT_TRUE(p.Hold(kUp, 300, [&] { return OnFeet(h) && HeroBox(h).bottom == kShelfTop - 1; }));
    ASSERT_TRUE(s.Walk(kRight, 100, [&] { return game->cakeCount == 1; }));
    ASSERT_TRUE(StepUntil(h, 600, [&] { return ball->GetDirection() != 1 && ball->GetRect().right < kShelfLadderLeft; }));
    EXPECT_FLOAT_EQ(s.Energy(), before);  // the ball passed under the shelf
    ASSERT_TRUE(s.Walk(kLeft, 100, [&] { return HeroBox(h).left <= kShelfLadderLeft + 6; }));
    ASSERT_TRUE(s.ClimbDown());
    ASSERT_TRUE(s.Teleport(kRight, 2));
    EXPECT_FLOAT_EQ(s.Energy(), before);

    // Room 3. The cake restores what the hazards took.
    p.Tap(kInventory);
    ASSERT_EQ(h.State(), StateInventory);
    before = s.Energy();
    h.Step(2);
    h.Click(132, 217);  // the cake
    h.Step(2);
    h.Click(572, 258);  // Use: eat it
    h.Step(2);
    EXPECT_EQ(game->cakeCount, 0u);
    EXPECT_FLOAT_EQ(s.Energy(), std::min(100.0f, static_cast<float>(static_cast<int>(before)) + 30.0f));
    h.Click(500, 406);  // Back
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));

    // Up the rope to the coin at its top, clear of the crab's lane.
    before = s.Energy();
    ASSERT_TRUE(s.Walk(kRight, 300, [&] { return HeroBox(h).left >= kRopeLeft - 6; }));
    ASSERT_TRUE(p.Hold(kUp, 300, [&] { return s.Carries("Coin"); }));
    EXPECT_EQ(StateOfHero(h), HeroOnRope);
    ASSERT_TRUE(p.Hold(kDown, 300, [&] { return OnFeet(h); }));
    EXPECT_LT(HeroBox(h).right, kCrabMin);
    // The crab patrols round the ladder's foot: he waits by the rope until
    // it runs off right, then climbs out of its reach.
    auto* crab = static_cast<CMovingHazard*>(s.Actor(2, kCrabActor - 1));
    ASSERT_TRUE(StepUntil(h, 600, [&] { return crab->GetDirection() == 1 && !crab->IsPaused() &&
                                                  crab->GetRect().left > kCrabMin + 10; }));
    ASSERT_TRUE(s.Walk(kRight, 200, [&] { return HeroBox(h).left >= kGardenLadderLeft + 6; }));
    ASSERT_TRUE(p.Hold(kUp, 300, [&] { return OnFeet(h) && HeroBox(h).bottom == kGardenLedgeTop - 1; }));
    EXPECT_FLOAT_EQ(s.Energy(), before);
    // Along the ledge: the hamburger and the second trophy; off its end past
    // the sparks and the thorns, under the old man's window.
    ASSERT_TRUE(s.Walk(kRight, 400, [&] { return s.Carries("Trophy 2"); }));
    EXPECT_EQ(game->hamburgerCount, 1u);
    CActor* oldMan = s.Actor(2, kOldManActor - 1);
    ASSERT_TRUE(s.Walk(kRight, 300, [&] { return HeroBox(h).left > kGardenLedgeRight + 2; }));
    ASSERT_TRUE(StepUntil(h, 120, [&] { return OnFeet(h); }));
    EXPECT_FLOAT_EQ(s.Energy(), before);  // a drop short of a hurting fall
    ASSERT_TRUE(s.Walk(kRight, 100, [&] { return game->target == oldMan && HeroBox(h).left >= kOldManLeft + 4; }));
    EXPECT_EQ(HeroBox(h).top, oldMan->GetRect().bottom);
    ASSERT_NO_FATAL_FAILURE(s.Choose(0));
    ASSERT_NO_FATAL_FAILURE(s.UseOnTarget("Coin"));
    EXPECT_FALSE(s.Carries("Coin"));
    EXPECT_TRUE(s.Carries("Key"));
    EXPECT_EQ(static_cast<CUsableActor*>(oldMan)->IsActive(), 0);

    // Under the weight once it is up, to the locked door.
    auto* weight = static_cast<CMovingHazard*>(s.Actor(2, kWeightActor - 1));
    ASSERT_TRUE(StepUntil(h, 600, [&] { return weight->IsPaused() && weight->GetRect().top == kWeightTop; }));
    before = s.Energy();
    CActor* door = s.Actor(2, kLockedDoorActor - 1);
    ASSERT_TRUE(s.Walk(kRight, 200, [&] { return game->target == door; }));
    h.Step(150);
    EXPECT_FLOAT_EQ(s.Energy(), before);  // passed while it was up; clear of it at the door
    EXPECT_EQ(game->milkCount, 3u);  // one in each room
    // The key opens the locked door before the third trophy.
    ASSERT_NO_FATAL_FAILURE(s.Choose(0));
    ASSERT_NO_FATAL_FAILURE(s.UseOnTarget("Key"));
    EXPECT_EQ(static_cast<CUsableActor*>(door)->IsActive(), 0);
    ASSERT_TRUE(s.Walk(kRight, 200, [&] { return s.Carries("Trophy 3"); }));

    // The pad beyond it leads back to the hall.
    ASSERT_TRUE(s.Teleport(kRight, 1));
    ASSERT_EQ(HeroBox(h).left, 60);

    // Up to the pedestals: the plaque first, read, unbolted with the wrench
    // (its cover comes off and lies below), then its note looked at.
    ASSERT_TRUE(s.Walk(kRight, 300, [&] { return HeroBox(h).left >= kHallLadderLeft + 6; }));
    ASSERT_TRUE(p.Hold(kUp, 600, [&] { return OnFeet(h) && HeroBox(h).bottom == kHallLedgeTop - 1; }));
    CActor* plaque = s.Actor(1, kPlaqueActor - 1);
    ASSERT_TRUE(s.Walk(kRight, 200, [&] { return game->target == plaque; }));
    ASSERT_NO_FATAL_FAILURE(s.Choose(0));
    ASSERT_EQ(h.State(), StateTextBox);
    h.PressKey(kEscape);
    h.Step(2);
    h.ReleaseKey(kEscape);
    h.Step(2);
    EXPECT_EQ(s.Actor(1, kCoverActor - 1)->IsHidden(), 0);
    EXPECT_EQ(s.Actor(1, kFallenCoverActor - 1)->IsHidden(), 1);
    ASSERT_NO_FATAL_FAILURE(s.Choose(1));
    ASSERT_NO_FATAL_FAILURE(s.UseOnTarget("Wrench"));
    h.Step(2);
    EXPECT_EQ(s.Actor(1, kCoverActor - 1)->IsHidden(), 1);
    EXPECT_EQ(s.Actor(1, kFallenCoverActor - 1)->IsHidden(), 0);
    EXPECT_EQ(h.RawPixel(kPlaqueLeft + 12, kPlaqueTop + 4), PicturePixel565("l2_plaque.png", 12, 4));
    ASSERT_NO_FATAL_FAILURE(s.Choose(0));
    ASSERT_EQ(h.State(), StatePictureView);
    h.Step();
    EXPECT_EQ(h.RawPixel(180, 300), PicturePixel565("l2_plaque_note.png", 10, 155));
    h.Click(300, 300);
    ASSERT_TRUE(StepUntil(h, 10, [&] { return h.State() == StatePlay; }));

    // The pedestals: all three trophies carried, the puzzle opens.
    CActor* puzzle = s.Actor(1, static_cast<int>(kDoorActor) + 1);
    ASSERT_NE(dynamic_cast<CTrophyPuzzle*>(puzzle), nullptr);
    ASSERT_TRUE(s.Walk(kLeft, 100, [&] { return game->target == puzzle; }));
    ASSERT_NO_FATAL_FAILURE(s.Choose(0));
    ASSERT_EQ(h.State(), StateCloseUp);
    h.Step();
    const POINT homes[] = {{471, 190}, {471, 265}, {471, 340}};
    const POINT pedestals[] = {{244, 361}, {318, 352}, {393, 361}};
    // The first try puts them the wrong way round: OK sends them home.
    h.Click(homes[0].x, homes[0].y);
    h.Click(pedestals[2].x, pedestals[2].y);
    h.Click(63, 334);
    EXPECT_EQ(h.State(), StateCloseUp);
    for (int t = 0; t < 3; ++t) {
        h.Click(homes[t].x, homes[t].y);
        h.Click(pedestals[t].x, pedestals[t].y);
    }
    h.Step();
    h.Click(63, 334);  // OK
    ASSERT_EQ(h.State(), StatePlay);
    EXPECT_FALSE(s.Carries("Trophy 1"));
    EXPECT_FALSE(s.Carries("Trophy 2"));
    EXPECT_FALSE(s.Carries("Trophy 3"));
    auto* hallDoor = dynamic_cast<CSlidingDoor*>(s.Actor(1, static_cast<int>(kDoorActor) - 1));
    ASSERT_NE(hallDoor, nullptr);
    EXPECT_EQ(hallDoor->IsActive(), 0);

    // The save point on the ledge: slot 0.
    CActor* savePoint = s.Actor(1, 6);
    ASSERT_TRUE(s.Walk(kRight, 200, [&] { return game->target == savePoint; }));
    ASSERT_NO_FATAL_FAILURE(s.Choose(0));
    ASSERT_EQ(h.State(), StateSaveGame);
    h.Step(2);
    h.Click(200, 116);
    h.Click(530, 350);
    ASSERT_TRUE(StepUntil(h, 10, [&] { return h.State() == StatePlay; }));
    EXPECT_TRUE(harness::Exists(h.Dir() + "s0.sav"));

    // Under the risen door to the exit.
    ASSERT_TRUE(p.Hold(kRight, 400, [&] { return h.State() == StateLevelComplete; }));
}

TEST(Level2, PlaysFromItsStartToTheExit) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 2));
    Player p(h);
    ASSERT_NO_FATAL_FAILURE(PlayLevel2(p));
}

}  // namespace e2e

namespace e2e {

// A careless player: up to the fire without putting it out, and standing in
// it until it wins.
TEST(Level2, TheFireWinsOverACarelessPlayer) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 2));
    Player p(h);
    ASSERT_TRUE(p.Hold(kLeft, 300, [&] { return HeroBox(h).left <= gen::level2::kFireLadderLeft + 6; }));
    ASSERT_TRUE(p.Hold(kUp, 400, [&] { return HeroBox(h).top == gen::level2::kFireLedgeTop - 31; }));
    ASSERT_TRUE(p.Hold(kLeft, 100, [&] { return HeroBox(h).left <= 119; }));
    const float before = h.Game().hero->GetEnergy();
    h.Step(10);
    EXPECT_FLOAT_EQ(before - h.Game().hero->GetEnergy(), 10.0f);  // 1.0 a frame
    ASSERT_TRUE(StepUntil(h, 200, [&] { return h.State() == StateGameOver; }));
    EXPECT_LE(h.Game().hero->GetEnergy(), 0.0f);
}

}  // namespace e2e

namespace e2e {

// A level-2 save brings the fire and the trophy puzzle back as themselves, at
// their places after the rooms' file actors, and the ambient sound with them.
TEST(Level2, ASaveRestoresTheFireAndThePuzzle) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 2));
    CGame& game = h.Game();
    const int room1 = game.roomActors[0].GetCount();
    const int room2 = game.roomActors[1].GetCount();
    game.selectedSlot = 3;
    ASSERT_EQ(game.SaveGame(), 1);
    ASSERT_EQ(game.LoadGame(), 1);
    EXPECT_EQ(game.roomActors[0].GetCount(), room1);
    EXPECT_EQ(game.roomActors[1].GetCount(), room2);
    auto* fire = dynamic_cast<CFireActor*>(game.GetActor(0, gen::level2::kRoom1Actors));
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->GetRect().left, 85);
    EXPECT_EQ(fire->GetRect().top, 123);
    EXPECT_EQ(fire->IsActive(), 1);
    auto* puzzle = dynamic_cast<CTrophyPuzzle*>(game.GetActor(1, static_cast<int>(gen::level2::kDoorActor) + 1));
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->GetMenu(), game.actionMenus.Get(gen::level2::kMenuPuzzle - 1));
    EXPECT_NE(game.ambientSound, -1);  // "l2_snd.wav", loaded again
    EXPECT_EQ(game.ambientLoops, 1);
}

}  // namespace e2e
