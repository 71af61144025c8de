#pragma once

#include "objects/CloseUpPuzzle.h"

// The five places of a code entered on ten digit keys, filled in the order
// of entry; -1 stands for an empty place.
class CDigitEntry {
public:
    static constexpr int kPlaces = 5;
    static constexpr int kEmpty = -1;

    // Into the first empty place; nothing when all are full.
    void Enter(int digit);
    void Clear();
    bool Matches(const int (&combination)[kPlaces]) const;
    int At(int place) const { return digits[place]; }
    // Each entered digit as text at (x + step * place, y), in the text colour.
    int Draw(CGraphicsEngine& gfx, int x, int step, int y) const;

private:
    int digits[kPlaces] = {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
};

// Where a keypad puzzle's parts stand on its close-up.
struct KeypadLayout {
    RECT board;               // the board picture, drawn unkeyed
    RECT (*keyRect)(int d);   // key d's hot spot
    int highlightInset;       // rows the lit key stays inside its hot spot at top and bottom
    int digitsX;              // the entered digits at (digitsX + digitsStep * i, digitsY)
    int digitsStep;
    int digitsY;
};

// The puzzles worked on ten digit keys (the coded door, the safe): hot spots
// 2 to 11 are keys 0 to 9, OK compares the entry with the combination and
// empties it when they differ. The entry stays between openings.
class CKeypadPuzzle : public CCloseUpPuzzle {
public:
    static constexpr int kKeys = 10;

    ~CKeypadPuzzle() override;

    void ReleaseImages(CGraphicsEngine& gfx) override;
    HotSpotClickResult OnHotSpotClick(int index, CSoundEngine& snd) override;
    int DrawCloseUp(CGraphicsEngine& gfx) override;
    int BuildHotSpots(CLinkedList<RECT>& spots) override;
    // Needs no carried item.
    int SetItemImage(int index, int imageId) override;

    const CDigitEntry& Entry() const { return entered; }

protected:
    CKeypadPuzzle(const int (&combination)[CDigitEntry::kPlaces], const KeypadLayout& layout);
    // OK with the right code, the puzzle already inactive: the answer.
    virtual HotSpotClickResult OnOpened() = 0;
    // The board and the lit keys ("safe_nums.png": ten 12 x 10 cells side
    // by side) with the key colour given; the key's result is the answer.
    int LoadKeypadImages(CGraphicsEngine& gfx, const char* boardName, COLORREF keyColour);

private:
    const int (&combination)[CDigitEntry::kPlaces];
    const KeypadLayout& layout;
    int boardImage = -1;
    int keyHighlightImage = -1;
    CDigitEntry entered;
};
