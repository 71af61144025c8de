/*
 * Runs a close-up puzzle whose six pictures are selected, dragged and turned on a board.
 * LoadResources loads the board, the plain pictures and their turned copies and sets the start
 * layout, while SetItemImage hands in the unturned picture that brings a part into play. A press
 * selects a part in BeginDrag, the base class records the mouse movement, and DrawCloseUp is where
 * the part really moves. The rotate spot turns the selected part, and OK ends the puzzle only once
 * IsSolved accepts every position and turn.
 */
#include "objects/AssemblyPuzzle.h"

#include "graphics/GraphicsEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kPressPause = 100;
constexpr int kRotatePause = 200;
constexpr int kQuarterTurn = 90;

}  // namespace

// Neither array has an initialiser in the class; without these loops ReleaseImages would pass
// indeterminate ids to FreeImage.
CAssemblyPuzzle::CAssemblyPuzzle() {
    for (auto& images : partImages)
        for (int& id : images) id = -1;
    for (int& id : plainImages) id = -1;
}

CAssemblyPuzzle::~CAssemblyPuzzle() = default;

std::string CAssemblyPuzzle::PartItemName(int part) { return "Puzzle Part " + std::to_string(part + 1); }

std::string CAssemblyPuzzle::PartPictureName(int part) { return "l3_puzzle" + std::to_string(part + 1) + ".bmp"; }

bool CAssemblyPuzzle::IsRightTurn(int part, int turns) {
    // Parts 3 and 4 look the same turned half round.
    if (part == 2 || part == 3) return turns == 0 || turns == 2;
    return turns == 0;
}

void CAssemblyPuzzle::ReleaseImages(CGraphicsEngine& gfx) {
    for (int* id : {&boardImage, &rotateHoverImage, &rotatePanelImage, &assembleTextImage}) {
        if (*id != -1) gfx.FreeImage(*id);
        *id = -1;
    }
    for (int i = 0; i < kParts; ++i) {
        for (int r = 1; r < kTurns; ++r) {
            if (partImages[i][r] != -1) gfx.FreeImage(partImages[i][r]);
            partImages[i][r] = -1;
        }
        // Shared by name with the part's item, which may have gone first.
        if (plainImages[i] != -1) gfx.FreeImage(plainImages[i]);
        plainImages[i] = -1;
        // Slot 0 came in through SetItemImage and was not loaded here, so it is forgotten without
        // being freed.
        partImages[i][0] = -1;
    }
}

std::vector<std::string> CAssemblyPuzzle::DefaultRequiredItems() {
    std::vector<std::string> items;
    for (int i = 0; i < kParts; ++i) items.push_back(PartItemName(i));
    return items;
}

int CAssemblyPuzzle::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) {
    if (!LoadCloseUpImages(gfx, snd)) return 0;
    // The base class's Serialize passes restoring as 1 after reading the record; only a fresh
    // puzzle adds its link, place and required items.
    if (!restoring) {
        if (!AddLink(kLinkRoom, kLinkActor)) return 0;
        if (!TakeFixedPlace(kPuzzleRect, kMenuNumber, DefaultRequiredItems())) return 0;
    }
    boardImage = gfx.LoadImage(nullptr, "l3_puzzleback.jpg");
    if (boardImage == -1) return 0;
    for (int i = 0; i < kParts; ++i) {
        const std::string name = PartPictureName(i);
        plainImages[i] = gfx.LoadImage(nullptr, name);
        if (plainImages[i] == -1 || !gfx.SetColorKey(plainImages[i], ColorKeyTopLeftPixel)) return 0;
        for (int r = 1; r < kTurns; ++r) {
            // Always a new image, though it bears the plain picture's name.
            partImages[i][r] = gfx.LoadImageRotated(nullptr, name, r * kQuarterTurn);
            if (partImages[i][r] == -1 || !gfx.SetColorKey(partImages[i][r], ColorKeyTopLeftPixel)) return 0;
        }
    }
    rotateHoverImage = gfx.LoadImage(nullptr, "hot_rotate.png");
    if (rotateHoverImage == -1) return 0;
    gfx.SetColorKey(rotateHoverImage, kWhite);
    rotatePanelImage = gfx.LoadImage(nullptr, "l3_rotateback.jpg");
    if (rotatePanelImage == -1) return 0;
    assembleTextImage = gfx.LoadImage(nullptr, "l3_assemble_text.png");
    if (assembleTextImage == -1) return 0;
    gfx.SetColorKey(assembleTextImage, kWhite);
    // Runs on a restore too: positions and turns are not in the record, so a loaded puzzle starts
    // again from this layout.
    for (int i = 0; i < kParts; ++i) {
        partPositions[i] = kStartPoints[i];
        partRotations[i] = kStartTurns[i];
    }
    return 1;
}

int CAssemblyPuzzle::BuildHotSpots(CLinkedList<RECT>& spots) {
    if (!CCloseUpPuzzle::BuildHotSpots(spots)) return 0;
    return AddHotSpot(spots, kRotateSpot.left, kRotateSpot.right, kRotateSpot.top, kRotateSpot.bottom);
}

// An index outside the six parts is ignored and still answers 1.
int CAssemblyPuzzle::SetItemImage(int index, int imageId) {
    if (index >= 0 && index < kParts) partImages[index][0] = imageId;
    return 1;
}

int CAssemblyPuzzle::CurrentImage(int part) const {
    // Slot 0 decides for all turns: the turned copies are loaded in advance, but stay unused until
    // the item's picture arrives.
    if (partImages[part][0] == -1) return -1;
    const int turns = partRotations[part];
    return turns >= 0 && turns < kTurns ? partImages[part][turns] : -1;
}

RECT CAssemblyPuzzle::PartRect(const CGraphicsEngine& gfx, int part) const {
    const int image = CurrentImage(part);
    if (image == -1) return {};
    const POINT at = partPositions[part];
    return {at.x, at.y, at.x + gfx.GetImageWidth(image), at.y + gfx.GetImageHeight(image)};
}

void CAssemblyPuzzle::BeginDrag(int x, int y, CGraphicsEngine& gfx, CSoundEngine& snd) {
    // Drawn in order, so the last part that holds the point lies on top.
    int under = -1;
    for (int i = 0; i < kParts; ++i)
        if (CurrentImage(i) != -1 && CGraphicsEngine::IsPointInRect(PartRect(gfx, i), x, y)) under = i;
    // The base call sets dragging to 1, so it must come before the branches that cancel it. A
    // press on the selected part deselects it; a press on no part keeps the selection, which the
    // rotate spot needs.
    CCloseUpPuzzle::BeginDrag(x, y, gfx, snd);
    bool picked = false;
    if (under == -1) {
        dragging = 0;
    } else if (under == selectedPart) {
        selectedPart = -1;
        dragging = 0;
    } else {
        selectedPart = under;
        picked = true;
    }
    Pause(kPressPause);
    if (picked) PlayClick(snd);
}

// Tests each part's top-left corner, not its whole picture. No start point lies inside its own
// target, so a part that never got a picture, and so cannot be dragged, keeps the puzzle unsolved.
bool CAssemblyPuzzle::IsSolved() const {
    for (int i = 0; i < kParts; ++i) {
        const POINT at = partPositions[i];
        if (!CGraphicsEngine::IsPointInRect(kTargets[i], at.x, at.y) || !IsRightTurn(i, partRotations[i])) return false;
    }
    return true;
}

HotSpotClickResult CAssemblyPuzzle::OnHotSpotClick(int index, CSoundEngine& snd) {
    switch (index) {
    case kGoBackIndex:
        return ClickLeave;
    case kOkIndex:
        if (!IsSolved()) return ClickNone;
        active = 0;
        return ClickSolved;
    case kRotateIndex:
        if (selectedPart >= 0 && selectedPart < kParts) {
            // Wraps after a full circle: the first part starts at 3 turns, and one click makes it
            // (3 + 1) % 4 = 0. The top-left corner stays put while the picture changes.
            partRotations[selectedPart] = (partRotations[selectedPart] + 1) % kTurns;
            Pause(kRotatePause);
            PlayClick(snd);
        }
        return ClickNone;
    default:
        return ClickNone;
    }
}

int CAssemblyPuzzle::DrawCloseUp(CGraphicsEngine& gfx) {
    if (!CCloseUpPuzzle::DrawCloseUp(gfx)) return 0;
    if (!gfx.DrawImage(boardImage, nullptr, &kBoardRect, 0)) return 0;
    if (!gfx.DrawImage(rotatePanelImage, nullptr, &kRotatePanelRect, 0)) return 0;
    for (int i = 0; i < kParts; ++i) {
        const int image = CurrentImage(i);
        if (image == -1) continue;
        const int w = gfx.GetImageWidth(image);
        const int h = gfx.GetImageHeight(image);
        POINT& at = partPositions[i];
        // The last mouse step is added on every draw, so DragTo has to run once per frame;
        // otherwise the same step would be added again. The limits apply to the whole picture: one
        // 100 wide stops at x = 605 - 100 = 505.
        if (i == selectedPart && dragging) {
            at.x += dragCurrent.x - dragPrevious.x;
            at.y += dragCurrent.y - dragPrevious.y;
            if (at.x < kDragBounds.left) at.x = kDragBounds.left;
            if (at.x > kDragBounds.right - w) at.x = kDragBounds.right - w;
            if (at.y < kDragBounds.top) at.y = kDragBounds.top;
            if (at.y > kDragBounds.bottom - h) at.y = kDragBounds.bottom - h;
        }
        const RECT where{at.x, at.y, at.x + w, at.y + h};
        if (!gfx.DrawImage(image, nullptr, &where, 1)) return 0;
    }
    if (hoverIndex == kRotateIndex && rotateHoverImage != -1 &&
        !gfx.DrawImage(rotateHoverImage, nullptr, &kRotateHighlight, 1))
        return 0;
    // Drawn after all the parts, so the corners show even where a later part covers the selected
    // one.
    if (selectedPart >= 0 && selectedPart < kParts && CurrentImage(selectedPart) != -1 &&
        !DrawCornersInside(gfx, PartRect(gfx, selectedPart)))
        return 0;
    return gfx.DrawImage(assembleTextImage, nullptr, &kTextRect, 1) ? 1 : 0;
}
