#pragma once

#include "objects/KeypadPuzzle.h"

// The level-5 safe: ten keys in a row on its door; OK with the right five
// digits opens it and the player receives "Bearing". The room shows the
// closed safe until then, the open one after.
class CSafePuzzle : public CKeypadPuzzle {
public:
    // The level's clues (the safe-code pictures) show these digits.
    static constexpr int kCombination[CDigitEntry::kPlaces] = {3, 8, 1, 5, 7};
    static constexpr RECT kSafeRect{51, 296, 75, 327};
    static constexpr RECT kBoardRect{282, 101, 474, 380};
    static constexpr int kMenuNumber = 6;

    CSafePuzzle();
    ~CSafePuzzle() override;

    int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) override;

    // Key d's hot spot: a row of 12 x 12 keys from 0 at the left.
    static RECT KeyRect(int digit) { return {311 + 14 * digit, 330, 323 + 14 * digit, 342}; }

private:
    static const KeypadLayout kLayout;

    HotSpotClickResult OnOpened() override;
};
