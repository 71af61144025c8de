#pragma once

#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"
#include "objects/PickupItem.h"

// Playing one level of the generated game by scripted keys and mouse. Each
// level's script is its own file (PlayLevel1.cpp to PlayLevel5.cpp); the
// play-through runs them one after the other, and each level's own tests
// start at it directly.
namespace e2e {

constexpr int kInventory = 15;  // Tab

class Player {
public:
    explicit Player(harness::Harness& harness) : h(harness), game(&harness.Game()) {}

    harness::Harness& h;
    CGame* game;

    // Holds a key until done() holds (at most limit frames), then lets go.
    bool Hold(int key, int limit, const std::function<bool()>& done) {
        h.PressKey(key);
        const bool ok = StepUntil(h, limit, done);
        h.ReleaseKey(key);
        return ok;
    }

    // The target's menu: entry `entry` chosen (Down steps one entry a press).
    void Choose(int entry) {
        Tap(kAction);
        ASSERT_EQ(h.Game().hero->GetState(), HeroInMenu);
        for (int i = 0; i < entry; ++i) {
            Tap(kDown);
            h.Step(5);
        }
        Tap(kReturn);
    }

    // One frame with the key down.
    void Tap(int key) {
        h.PressKey(key);
        h.Step();
        h.ReleaseKey(key);
    }

    // The room's background as the screen shows it at (x, y).
    void ExpectBackgroundAt(int x, int y) {
        const std::string name = "level" + std::to_string(game->level) + "_room" +
                                 std::to_string(game->currentRoom + 1) + ".png";
        EXPECT_EQ(h.RawPixel(x, y), PicturePixel565(name, x, y - gen::kBackgroundTop))
            << name << " at " << x << "," << y;
    }

    // In the inventory: selects the first slot, answers the selection, then
    // clicks Use.
    int SelectFirstSlotThenUse() {
        h.Step(2);
        h.Click(197, 180);  // the first slot
        h.Step(2);
        const int selection = game->inventorySelection;
        h.Click(572, 258);  // Use
        return selection;
    }

    int Carried() const { return game->carriedRooms.GetCount(); }
    std::string CarriedName(int i) const {
        CPickupItem* item = game->GetCarriedItem(i);
        return item != nullptr ? item->GetName() : "";
    }

    // Walks right through every room of the level to its exit, jumping when
    // something stops him and taking the teleports on the way; answers the
    // rooms passed and counts the jumps.
    int WalkLevelToExit(int* jumps);
};

// The first actor of class T in the room (0-based), null when none is.
template <class T>
T* FindInRoom(CGame& game, int room) {
    for (CActor* a : game.roomActors[room])
        if (auto* found = dynamic_cast<T*>(a)) return found;
    return nullptr;
}

// Every pick-up of the level with this name taken as if the hero had walked
// over it; false when none is left to take.
bool CarryEvery(CGame& game, const std::string& name);

// From the main menu: a new game moved on to level n through the game's own
// level-loading frame, standing at the level's start after the entering
// effect.
bool StartAtLevel(harness::Harness& h, int n);

// Each plays its level from the level's start (after the entering effect) to
// the level-complete screen, asserting on the way. Call them under
// ASSERT_NO_FATAL_FAILURE.
void PlayLevel1(Player& p);
// Level 1 in parts: to the arrival in room 2; saving into a slot at the save
// point there; from room 2 to the exit.
void PlayLevel1ToRoom2(Player& p);
void SaveAtLevel1SavePoint(Player& p, int slot);
void FinishLevel1FromRoom2(Player& p);
void PlayLevel2(Player& p);
void PlayLevel3(Player& p);
void PlayLevel4(Player& p);
void PlayLevel5(Player& p);

}  // namespace e2e
