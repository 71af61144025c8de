#pragma once

#include <string>
#include <vector>

#include "objects/CloseUpPuzzle.h"

// The level-4 close-up: sixteen stone tiles, three tray slots and a 4 x 4
// board. Clicks move, swap and select tiles, the rotate button turns the
// selected one a quarter; OK on a right board solves it, and take it then
// answers the reward "MysticStone". The four carried stones only unlock it.
class CMysticStonesPuzzle : public CCloseUpPuzzle {
public:
    static constexpr int kTiles = 16;
    static constexpr int kTraySlots = 3;
    static constexpr int kPositions = kTraySlots + kTiles;
    static constexpr int kTurns = 4;
    static constexpr int kRotateIndex = kFirstOwnIndex;      // 2
    static constexpr int kTakeItIndex = kFirstOwnIndex + 1;  // 3
    static constexpr int kFirstPositionIndex = kFirstOwnIndex + 2;  // 4: tray slot 0
    static constexpr RECT kRotateSpot{34, 146, 92, 204};
    static constexpr RECT kTakeItSpot{34, 228, 92, 286};
    static constexpr RECT kTrayRects[kTraySlots] = {
        {494, 89, 574, 169}, {494, 200, 574, 280}, {494, 311, 574, 391}};
    static constexpr RECT kPuzzleRect{355, 76, 374, 106};
    static constexpr int kMenuNumber = 3;
    static constexpr const char* kReward = "MysticStone";
    // Where each tile starts and how many quarter turns it starts with.
    static constexpr int kStartPositions[kTiles] = {4, 9, 10, 0, 3, 5, 18, 11, 8, 14, 13, 17, 7, 12, 6, 1};
    static constexpr int kStartTurns[kTiles] = {0, 2, 1, 0, 3, 0, 1, 1, 0, 0, 0, 3, 0, 0, 2, 0};

    // The board cell of row and column (0 to 3): position 3 + 4 row + column.
    static constexpr int BoardPosition(int row, int column) { return kTraySlots + 4 * row + column; }
    static RECT BoardRect(int row, int column);

    CMysticStonesPuzzle();
    ~CMysticStonesPuzzle() override;

    void ReleaseImages(CGraphicsEngine& gfx) override;
    // The puzzle has no picture in the room.
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
    int Activate() override;
    HotSpotClickResult OnHotSpotClick(int index, CSoundEngine& snd) override;
    int DrawCloseUp(CGraphicsEngine& gfx) override;
    int BuildHotSpots(CLinkedList<RECT>& spots) override;
    // The carried stones' pictures are not shown: nothing is kept.
    int SetItemImage(int index, int imageId) override;
    int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) override;
    // The four stones a new puzzle asks for.
    static std::vector<std::string> DefaultRequiredItems();
    // Appends like AddHotSpot; from the third call of a build on, the
    // rectangle is remembered as the next position's.
    virtual int AddTileHotSpot(CLinkedList<RECT>& list, int left, int right, int top, int bottom);

    // Every tile at its own board cell, unturned.
    bool IsBoardRight() const;
    int IsSolved() const { return solved; }
    int GetSelectedTile() const { return selectedTile; }  // 1 to 16, 0 none
    int PositionOf(int tile) const { return tilePositions[tile]; }
    int TurnsOf(int tile) const { return tileRotations[tile]; }
    int TileImage(int tile, int turns) const { return tileImages[tile][turns]; }
    // The tile standing at a position that shows a picture, -1 for none.
    int TileAt(int position) const;
    const RECT& PositionRect(int position) const { return positionRects[position]; }

protected:
    void FreeImage(CGraphicsEngine& gfx, int& id);

    int solved = 0;
    int boardImage = -1;
    int rotateHoverImage = -1;
    int takeItHoverImage = -1;
    int sidePanelImage = -1;
    int assembleTextImage = -1;
    int selectedTile = 0;
    int tilePositions[kTiles] = {};
    int tileImages[kTiles][kTurns];
    int tileRotations[kTiles] = {};
    RECT positionRects[kPositions] = {};
    int positionRectCount = 0;
};
