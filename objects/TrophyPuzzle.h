#pragma once

#include <string>
#include <vector>

#include "objects/CloseUpPuzzle.h"

// The level-2 podium: the three carried trophies stand at home in a column
// at the right; clicking a home picks its trophy, clicking a pedestal puts it
// there. OK with trophy n on pedestal n for all three solves it.
class CTrophyPuzzle : public CCloseUpPuzzle {
public:
    static constexpr int kTrophies = 3;
    static constexpr int kAtHome = 0;
    static constexpr RECT kBoardRect{200, 87, 521, 393};
    static constexpr RECT kHomeRects[kTrophies] = {
        {453, 162, 488, 217}, {453, 237, 488, 292}, {453, 312, 488, 367}};
    static constexpr RECT kHomeSpots[kTrophies] = {
        {450, 161, 492, 218}, {450, 236, 492, 293}, {450, 311, 492, 368}};
    static constexpr RECT kPedestalRects[kTrophies] = {
        {227, 288, 261, 343}, {301, 271, 336, 326}, {376, 288, 411, 343}};
    // Just below where each pedestal's trophy is drawn.
    static constexpr RECT kPedestalSpots[kTrophies] = {
        {217, 345, 271, 377}, {291, 328, 345, 377}, {366, 345, 420, 377}};
    static constexpr int kFirstHomeIndex = kFirstOwnIndex;
    static constexpr int kFirstPedestalIndex = kFirstOwnIndex + kTrophies;
    static constexpr RECT kPuzzleRect{153, 292, 170, 327};
    static constexpr int kMenuNumber = 4;

    CTrophyPuzzle();
    ~CTrophyPuzzle() override;

    // The trophies' pictures belong to their pick-up items.
    void ReleaseImages(CGraphicsEngine& gfx) override;
    HotSpotClickResult OnHotSpotClick(int index, CSoundEngine& snd) override;
    int DrawCloseUp(CGraphicsEngine& gfx) override;
    int BuildHotSpots(CLinkedList<RECT>& spots) override;
    int SetItemImage(int index, int imageId) override;
    int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) override;
    // The three trophies a new puzzle asks for.
    static std::vector<std::string> DefaultRequiredItems();

    // Where trophy (0-based) stands: 0 at home, 1 to 3 on that pedestal.
    int PlaceOf(int trophy) const { return trophyPlaces[trophy]; }
    int GetSelectedTrophy() const { return selectedTrophy; }  // 1 to 3, 0 none

private:
    // The first of trophies 1, 2, 3 on the pedestal goes home; false when none stood there.
    bool SendHomeFrom(int pedestal);

    int boardImage = -1;
    int trophyImages[kTrophies] = {-1, -1, -1};
    int trophyPlaces[kTrophies] = {kAtHome, kAtHome, kAtHome};
    int selectedTrophy = 0;
};
