#pragma once

#include "objects/KeypadPuzzle.h"

// The level-3 door with a keypad in its close-up: OK with the right five
// digits makes it slide open in the room and returns to play at once.
class CCodedDoor : public CKeypadPuzzle {
public:
    // The level's clues show these digits.
    static constexpr int kCombination[CDigitEntry::kPlaces] = {4, 7, 2, 9, 6};
    static constexpr RECT kDoorRect{582, 55, 595, 106};
    static constexpr RECT kBoardRect{145, 37, 556, 444};
    static constexpr int kOpenHeight = 17;
    static constexpr int kMenuNumber = 6;

    CCodedDoor();
    ~CCodedDoor() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    // The slide is not saved: a door opened before the save is read back
    // open, whatever height it had reached.
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
    int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) override;

    // Key d's 12 x 12 rectangle on the keypad: 0 alone at the bottom, then
    // three rows of three from 1 at the bottom left.
    static RECT KeyRect(int digit);
    int IsOpening() const { return opening; }

private:
    static const KeypadLayout kLayout;

    HotSpotClickResult OnOpened() override;

    int opening = 0;
    float slideAccumulator = 0.0f;
};
