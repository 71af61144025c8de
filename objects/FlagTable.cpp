/*
 * Sorts nine flags through two arrays: `flagCells` tells where each flag lies, and `cellRects`
 * holds the table cells followed by the home slots. `BuildHotSpots` registers the rectangles in
 * that same order, so `OnHotSpotClick` can turn a spot index straight into a cell or slot. Clicks
 * change only `flagCells` and `heldFlag`, and `DrawCloseUp` works out every flag's place from
 * them.
 */
#include "objects/FlagTable.h"

#include <string>

#include "actors/ActionMenu.h"
#include "graphics/GraphicsEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kPutPause = 200;

}  // namespace

CFlagTablePuzzle::CFlagTablePuzzle() {
    // The table: three rows of three cells.
    for (int n = 0; n < kFlags; ++n) {
        // Cell n = 5 is column 2, row 1: left 316 + 118 = 434 and top 115 + 58 = 173.
        const int left = 316 + 59 * (n % 3);
        const int top = 115 + 58 * (n / 3);
        SetCellRect(n, left, left + 50, top, top + 49);
    }
    // Home slots down the left side, then along the bottom.
    const int homeTops[5] = {53, 136, 219, 300, 383};
    for (int s = 0; s < 5; ++s) SetCellRect(kFlags + s, 153, 203, homeTops[s], homeTops[s] + 49);
    // Slot 4 is the lower left corner, so slot 5 starts one step of 83 to its right, at 236, and
    // slot 8 at 485.
    for (int s = 5; s < kFlags; ++s) {
        const int left = 153 + 83 * (s - 4);
        SetCellRect(kFlags + s, left, left + 50, 383, 432);
    }
}

CFlagTablePuzzle::~CFlagTablePuzzle() = default;

// The arguments come as left, right, top, bottom, while `RECT` stores left, top, right, bottom.
void CFlagTablePuzzle::SetCellRect(int index, int left, int right, int top, int bottom) {
    cellRects[index] = {left, top, right, bottom};
}

RECT CFlagTablePuzzle::SpotOf(int entry) const {
    const RECT& r = cellRects[entry];
    return {r.left - 2, r.top - 1, r.right + 1, r.bottom + 2};
}

// Searches `kHomeFlags` backwards, from flag to slot: flag 9 gives slot 2. A number outside 1 to 9
// also gives 0, the slot of flag 6, so callers must pass a real flag.
int CFlagTablePuzzle::HomeSlotOf(int flag) {
    for (int s = 0; s < kFlags; ++s)
        if (kHomeFlags[s] == flag) return s;
    return 0;
}

void CFlagTablePuzzle::ReleaseImages(CGraphicsEngine& gfx) {
    gfx.FreeImage(boardImage);
    boardImage = -1;
}

int CFlagTablePuzzle::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    return CActor::Update(gfx, snd, timer);
}

int CFlagTablePuzzle::Activate() {
    switch (menu != nullptr ? menu->GetSelection() : -1) {
    case 0: return ActionOpenCloseUp;
    case 1: return ActionShowText;
    default: return ActionNone;
    }
}

int CFlagTablePuzzle::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) {
    if (!LoadCloseUpImages(gfx, snd)) return 0;
    if (!restoring) {
        if (!AddLink(2, 14)) return 0;
        for (int f = 1; f <= kFlags; ++f)
            if (!AddRequiredItem("Flag " + std::to_string(f))) return 0;
        SetMenuIndex(kMenuNumber);
        imageId = gfx.LoadImage(nullptr, "flagtable.bmp");
        if (imageId == -1) return 0;
        SetImageName("flagtable.bmp");
        SetRect(kTableRect.left, kTableRect.top, kTableRect.right, kTableRect.bottom);
        SetPosition(static_cast<float>(kTableRect.left), static_cast<float>(kTableRect.top));
    }
    // When restoring, nothing above has set `imageId`, so it is tested here before the key is
    // applied.
    if (imageId == -1 || !gfx.SetColorKey(imageId, kWhite)) return 0;
    boardImage = gfx.LoadImage(nullptr, "flagsback.jpg");
    return boardImage == -1 ? 0 : 1;
}

int CFlagTablePuzzle::BuildHotSpots(CLinkedList<RECT>& spots) {
    if (!CCloseUpPuzzle::BuildHotSpots(spots)) return 0;
    // Entry e must land at index `kFirstOwnIndex` + e, as the click handler assumes, so the base
    // spots go in first and this order must not change.
    for (int e = 0; e < kEntries; ++e) {
        const RECT r = SpotOf(e);
        if (!AddHotSpot(spots, r.left, r.right, r.top, r.bottom)) return 0;
    }
    return 1;
}

// The index counts from 0, so flag 1 is index 0. The parameter hides the actor's own `imageId`,
// which stays the table's picture in the room.
int CFlagTablePuzzle::SetItemImage(int index, int imageId) {
    if (index < 0 || index >= kFlags) return 0;
    flagImages[index] = imageId;
    return 1;
}

// The table plays no sound of its own.
HotSpotClickResult CFlagTablePuzzle::OnHotSpotClick(int index, CSoundEngine&) {
    if (index == kGoBackIndex) return ClickLeave;
    if (index == kOkIndex) {
        // One flag out of place is enough to refuse. A flag at home counts as misplaced too, since
        // its cell is 0.
        for (int f = 1; f <= kFlags; ++f)
            if (flagCells[f - 1] != f) return ClickAccepted;
        active = 0;
        return ClickSolved;
    }
    if (index >= kFirstCellIndex && index < kFirstHomeIndex) {
        const int cell = index - kFirstCellIndex + 1;
        // The cell is emptied first even when no flag is held, which is how a flag is taken back
        // and why two flags never share a cell. Holding flag 7 and clicking cell 5 with flag 3 in
        // it sends 3 home and puts 7 there.
        for (int& place : flagCells)
            if (place == cell) place = kAtHome;
        if (heldFlag != 0) {
            flagCells[heldFlag - 1] = cell;
            heldFlag = 0;
            Pause(kPutPause);
        }
        return ClickNone;
    }
    if (index >= kFirstHomeIndex && index < kFirstHomeIndex + kFlags) {
        const int flag = kHomeFlags[index - kFirstHomeIndex];
        // Clicking the slot of a flag that lies on the table drops the current selection instead
        // of picking that flag up.
        heldFlag = flagCells[flag - 1] == kAtHome ? flag : 0;
    }
    return ClickNone;
}

int CFlagTablePuzzle::DrawCloseUp(CGraphicsEngine& gfx) {
    if (!CCloseUpPuzzle::DrawCloseUp(gfx)) return 0;
    if (!gfx.DrawImage(boardImage, nullptr, &kBoardRect, 0)) return 0;
    for (int f = 1; f <= kFlags; ++f) {
        const int cell = flagCells[f - 1];
        // Cells count from 1 but their rectangles from 0. Flag 1 at home has slot 1 and so uses
        // entry 10.
        const RECT& at = cell == kAtHome ? cellRects[kFlags + HomeSlotOf(f)] : cellRects[cell - 1];
        // A flag not handed over yet has nothing to show.
        if (flagImages[f - 1] != -1 && !gfx.DrawImage(flagImages[f - 1], nullptr, &at, 1)) return 0;
    }
    if (heldFlag != 0) {
        // Straddling the corners of the held flag's home slot.
        const RECT& r = cellRects[kFlags + HomeSlotOf(heldFlag)];
        const RECT at[4] = {
            {r.right - 3, r.top - 2, r.right + 2, r.top + 3},
            {r.left - 2, r.top - 2, r.left + 3, r.top + 3},
            {r.right - 3, r.bottom - 3, r.right + 2, r.bottom + 2},
            {r.left - 2, r.bottom - 3, r.left + 3, r.bottom + 2},
        };
        if (!DrawCorners(gfx, at)) return 0;
    }
    return 1;
}
