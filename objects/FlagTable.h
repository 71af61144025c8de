#pragma once

#include "objects/CloseUpPuzzle.h"

// Nine carried flags sorted into a 3 x 3 table: flag f belongs in cell f.
// Clicking a home slot picks its flag up, clicking a cell puts it there. No
// level uses it; a level that wants it creates it like the other close-ups.
class CFlagTablePuzzle : public CCloseUpPuzzle {
public:
    static constexpr int kFlags = 9;
    static constexpr int kAtHome = 0;
    static constexpr int kEntries = 18;  // table cells 1 to 9, then home slots 0 to 8
    static constexpr int kFirstCellIndex = kFirstOwnIndex;
    static constexpr int kFirstHomeIndex = kFirstOwnIndex + kFlags;
    static constexpr RECT kBoardRect{143, 40, 586, 441};
    static constexpr RECT kTableRect{102, 55, 153, 89};
    static constexpr int kMenuNumber = 2;
    // The flag each home slot holds.
    static constexpr int kHomeFlags[kFlags] = {6, 1, 9, 3, 5, 4, 8, 2, 7};

    CFlagTablePuzzle();
    ~CFlagTablePuzzle() override;

    void ReleaseImages(CGraphicsEngine& gfx) override;
    // The table's picture in the room, keyed into its rectangle.
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    // Selection 1 shows the table's text.
    int Activate() override;
    HotSpotClickResult OnHotSpotClick(int index, CSoundEngine& snd) override;
    int DrawCloseUp(CGraphicsEngine& gfx) override;
    int BuildHotSpots(CLinkedList<RECT>& spots) override;
    int SetItemImage(int index, int imageId) override;
    int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) override;

    void SetCellRect(int index, int left, int right, int top, int bottom);
    const RECT& GetCellRect(int index) const { return cellRects[index]; }
    // The hot spot of an entry: its rectangle widened by 2 to the left and
    // bottom, 1 to the top and right.
    RECT SpotOf(int entry) const;
    int CellOf(int flag) const { return flagCells[flag - 1]; }  // 0 at home
    int GetHeldFlag() const { return heldFlag; }               // 0 none
    // The home slot (0 to 8) that holds flag f.
    static int HomeSlotOf(int flag);

private:
    int boardImage = -1;
    int flagImages[kFlags] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int flagCells[kFlags] = {};
    int heldFlag = 0;
    RECT cellRects[kEntries]{};
};
