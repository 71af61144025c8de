/*
 * Gets a test to a chosen level and through it without a level script. StartAtLevel starts a new
 * game and, for levels after the first, sets the level and the loading state, then steps frames
 * until play resumes. CarryEvery fills the inventory directly, and WalkLevelToExit drives the hero
 * by keys alone.
 */
#include "LevelPlay.h"

namespace e2e {

bool StartAtLevel(harness::Harness& h, int n) {
    if (!StartNewGame(h)) return false;
    if (n == 1) return true;
    CGame& game = h.Game();
    game.level = n;
    game.state = StateLoadLevel;
    return StepUntil(h, 30, [&] { return h.State() == StatePlay && game.level == n; }) &&
           StepUntil(h, 400, [&] { return game.enteringEffectOn == 0; });
}

bool CarryEvery(CGame& game, const std::string& name) {
    bool carried = false;
    for (int room = 0; room < game.roomCount; ++room)
        for (int i = 0; i < game.roomActors[room].GetCount(); ++i) {
            CPickupItem* item = CPickupItem::FromActor(game.GetActor(room, i));
            // Collected items are skipped, so a second call for the same name answers false.
            if (item == nullptr || item->GetName() != name || item->IsCollected()) continue;
            item->SetCollected();
            item->SetHidden(1);
            // A refused item ends the search with false, even if earlier ones were added.
            if (game.AddCarriedItem(room, i) == 0) return false;
            carried = true;
        }
    return carried;
}

int Player::WalkLevelToExit(int* jumps) {
    int rooms = 1;
    int lastLeft = -1;
    h.PressKey(kRight);
    for (int frame = 0; frame < 3000 && h.State() != StateLevelComplete; ++frame) {
        if (h.Ended()) break;
        if (h.State() == StateTeleport) {
            h.ReleaseKey(kRight);
            EXPECT_TRUE(StepUntil(h, 300, [&] { return h.State() == StatePlay; }));
            EXPECT_TRUE(StepUntil(h, 60, [&] { return OnFeet(h); }));
            ++rooms;
            // No box has been seen in the new room yet, so its first frame cannot count as stuck.
            lastLeft = -1;
            h.PressKey(kRight);
            continue;
        }
        const int left = HeroBox(h).left;
        // The same left edge in mid-air is no obstacle; only standing still on his feet calls for
        // a jump.
        const bool stuck = left == lastLeft && OnFeet(h);
        lastLeft = left;
        if (stuck) {
            ++*jumps;
            h.PressKey(kJump);
            h.Step();
            h.ReleaseKey(kJump);
        } else {
            h.Step();
        }
    }
    h.ReleaseKey(kRight);
    EXPECT_EQ(h.State(), StateLevelComplete) << "stuck in level " << game->level << " room "
                                             << game->currentRoom << " at x " << HeroBox(h).left;
    return rooms;
}

}  // namespace e2e
