/*
 * Lets the player move nine cubes between eighteen places and checks their order when OK is
 * clicked. piecePositions holds the place of each cube, and hot spots, drawing and the solution
 * check all use the same numbering: places 0 to 8 are the tray, 9 to 17 the grid. BuildHotSpots
 * must add the places in that order, because OnHotSpotClick turns a hot spot index back into a
 * place by subtracting kFirstOwnIndex.
 */
#include "objects/CubePuzzle.h"

#include <string>

#include "actors/ActionMenu.h"
#include "graphics/GraphicsEngine.h"

namespace {

constexpr int kClickPause = 150;

// The cube's picture stands in a 34 x 51 area of its place.
RECT PieceArea(const RECT& place, bool grid) {
    // Both kinds of place leave the same width: a tray slot 43 - 4 - 5 = 34, a grid cell 71 - 18 -
    // 19 = 34.
    const int left = grid ? 18 : 4;
    const int right = grid ? 19 : 5;
    return {place.left + left, place.top + 8, place.right - right, place.bottom - 8};
}

}  // namespace

CCubePuzzle::CCubePuzzle() = default;

CCubePuzzle::~CCubePuzzle() = default;

void CCubePuzzle::ReleaseImages(CGraphicsEngine& gfx) {
    if (boardImage != -1) gfx.FreeImage(boardImage);
    boardImage = -1;
}

int CCubePuzzle::Activate() {
    switch (menu != nullptr ? menu->GetSelection() : -1) {
    case 0: return ActionOpenCloseUp;
    case 1: return ActionShowText;
    default: return ActionNone;
    }
}

std::vector<std::string> CCubePuzzle::DefaultRequiredItems() {
    std::vector<std::string> items;
    for (int n = 1; n <= kPieces; ++n) items.push_back("Puzzle Cube " + std::to_string(n));
    return items;
}

int CCubePuzzle::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) {
    if (!LoadCloseUpImages(gfx, snd)) return 0;
    if (!restoring) {
        // Only a new puzzle adds its link; a restored one keeps the link from its record, and
        // adding it here too would double it.
        if (!AddLink(kLinkRoom, kLinkActor)) return 0;
        if (!TakeFixedPlace(kPuzzleRect, kMenuNumber, DefaultRequiredItems())) return 0;
    }
    boardImage = gfx.LoadImage("l5_numbersback.jpg");
    if (boardImage == -1) return 0;
    // A loaded game starts again from the tray as well.
    for (int i = 0; i < kPieces; ++i) piecePositions[i] = i;
    return 1;
}

int CCubePuzzle::AddPieceHotspot(CLinkedList<RECT>& list, int left, int right, int top, int bottom) {
    // Rectangles beyond kPositions are not recorded, but they still get a hot spot.
    if (positionRectCount < kPositions) positionRects[positionRectCount++] = {left, top, right, bottom};
    return AddHotSpot(list, left, right, top, bottom);
}

int CCubePuzzle::BuildHotSpots(CLinkedList<RECT>& spots) {
    // Starts the record over on each opening, in step with the base emptying the list.
    positionRectCount = 0;
    if (!CCloseUpPuzzle::BuildHotSpots(spots)) return 0;
    for (const RECT& r : kPositionRects)
        if (!AddPieceHotspot(spots, r.left, r.right, r.top, r.bottom)) return 0;
    return 1;
}

int CCubePuzzle::SetItemImage(int index, int imageId) {
    if (index < 0 || index >= kPieces) return 0;
    pieceImages[index] = imageId;
    return 1;
}

// Numbers climb each column from the bottom. Cube 1 has column 0, row 2 and belongs at 9 + 6 + 0 =
// 15; cube 5 belongs at 13 and cube 9 at 11.
int CCubePuzzle::SolvedPosition(int number) {
    const int column = (number - 1) / 3;
    const int row = 2 - (number - 1) % 3;
    return kFirstGridPosition + 3 * row + column;
}

bool CCubePuzzle::IsSolved() const {
    for (int i = 0; i < kPieces; ++i)
        if (piecePositions[i] != SolvedPosition(i + 1)) return false;
    return true;
}

int CCubePuzzle::PieceAt(int position) const {
    for (int i = 0; i < kPieces; ++i)
        if (pieceImages[i] != -1 && piecePositions[i] == position) return i;
    return -1;
}

HotSpotClickResult CCubePuzzle::OnHotSpotClick(int index, CSoundEngine& snd) {
    if (index == kGoBackIndex) return ClickLeave;
    if (index == kOkIndex) {
        if (!IsSolved()) return ClickNone;
        active = 0;
        return ClickSolved;
    }
    const int p = index - kFirstOwnIndex;
    if (p < 0 || p >= kPositions) return ClickNone;

    bool changed = false;
    const int t = PieceAt(p);
    if (t == -1) {
        // selectedPiece counts from 1 so that 0 can mean none, hence the - 1 wherever it indexes
        // an array.
        if (selectedPiece != 0) {
            piecePositions[selectedPiece - 1] = p;
            selectedPiece = 0;
            changed = true;
        }
    } else if (selectedPiece == 0) {
        selectedPiece = t + 1;
        changed = true;
    } else {
        // The clicked cube must take the old place of the selected one before that is overwritten:
        // with the selection at 0 and a click on 9, t goes to 0 and s to 9. Clicking the selected
        // cube itself leaves it in place and just drops the selection.
        const int s = selectedPiece - 1;
        piecePositions[t] = piecePositions[s];
        piecePositions[s] = p;
        selectedPiece = 0;
        changed = true;
    }
    Pause(kClickPause);
    if (changed) PlayClick(snd);
    return ClickNone;
}

int CCubePuzzle::DrawCloseUp(CGraphicsEngine& gfx) {
    if (!CCloseUpPuzzle::DrawCloseUp(gfx)) return 0;
    if (!gfx.DrawImage(boardImage, nullptr, &kBoardRect, 0)) return 0;
    for (int i = 0; i < kPieces; ++i) {
        // A cube not handed over yet has nothing to show.
        if (pieceImages[i] == -1) continue;
        const int p = piecePositions[i];
        // PlacePiece stores a position unchecked, so one outside the table is skipped rather than
        // used as an index.
        if (p < 0 || p >= kPositions) continue;
        const RECT at = PieceArea(kPositionRects[p], p >= kFirstGridPosition);
        if (!gfx.DrawImage(pieceImages[i], nullptr, &at, 1)) return 0;
    }
    if (selectedPiece >= 1 && selectedPiece <= kPieces) {
        const int p = piecePositions[selectedPiece - 1];
        if (p >= 0 && p < kPositions && !DrawCornersInside(gfx, kPositionRects[p])) return 0;
    }
    return 1;
}
