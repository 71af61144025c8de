/*
 * Runs a close-up in which picture tiles are moved between tray slots and a 4 x 4 board and turned
 * in quarter steps until each lies upright on its own place. One position number, tray slots first
 * and then the board row by row, links the tiles, the recorded rectangles and the hot spot
 * indices. BuildHotSpots records the rectangles, so it has to run before DrawCloseUp can place the
 * tiles. OK only marks the board as solved; the reward comes with a later click on take it.
 */
#include "objects/MysticStonesPuzzle.h"

#include <string>

#include "actors/ActionMenu.h"
#include "graphics/GraphicsEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kRotatePause = 200;
constexpr int kPlacePause = 150;
constexpr RECT kSidePanel{26, 129, 106, 300};
constexpr RECT kRotateHighlight{44, 165, 88, 181};
constexpr RECT kTakeItHighlight{41, 248, 87, 265};
constexpr RECT kBoard{144, 68, 582, 411};
constexpr RECT kSolvedText{148, 420, 582, 446};
// Rotate and take it are appended through AddTileHotSpot before the positions.
constexpr int kUnrecordedSpots = 2;

}  // namespace

// Cells are 80 pixels square and 82 apart, leaving gaps of 2. Row 1, column 2 gives left 314, top
// 160, right 394, bottom 240.
RECT CMysticStonesPuzzle::BoardRect(int row, int column) {
    return RECT{150 + 82 * column, 78 + 82 * row, 230 + 82 * column, 158 + 82 * row};
}

CMysticStonesPuzzle::CMysticStonesPuzzle() {
    // -1 marks a picture that is not loaded; releasing, picking and drawing all test for it.
    for (auto& turns : tileImages)
        for (int& id : turns) id = -1;
}

CMysticStonesPuzzle::~CMysticStonesPuzzle() = default;

// Takes the id by reference so that the caller's slot is reset as well, and a second release skips
// it.
void CMysticStonesPuzzle::FreeImage(CGraphicsEngine& gfx, int& id) {
    if (id != -1) gfx.FreeImage(id);
    id = -1;
}

void CMysticStonesPuzzle::ReleaseImages(CGraphicsEngine& gfx) {
    for (int* id : {&boardImage, &rotateHoverImage, &takeItHoverImage, &sidePanelImage, &assembleTextImage})
        FreeImage(gfx, *id);
    for (auto& turns : tileImages)
        for (int& id : turns) FreeImage(gfx, id);
}

int CMysticStonesPuzzle::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    // Calls the CActor version directly, passing over any Update defined in a class between.
    return CActor::Update(gfx, snd, timer);
}

int CMysticStonesPuzzle::Activate() {
    if (menu == nullptr) return ActionNone;
    switch (menu->GetSelection()) {
    case 0: return ActionOpenCloseUp;
    case 1: return ActionShowText;
    default: return ActionNone;
    }
}

int CMysticStonesPuzzle::SetItemImage(int, int) { return 1; }

std::vector<std::string> CMysticStonesPuzzle::DefaultRequiredItems() {
    std::vector<std::string> items;
    for (int n = 1; n <= 4; ++n) items.push_back("Mystic Stones " + std::to_string(n));
    return items;
}

int CMysticStonesPuzzle::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) {
    if (!LoadCloseUpImages(gfx, snd)) return 0;
    // When restoring, the place, the menu, the required items and the reward name are left as they
    // stand; the pictures below load either way.
    if (!restoring) {
        if (!TakeFixedPlace(kPuzzleRect, kMenuNumber, DefaultRequiredItems())) return 0;
        rewardItemName = kReward;
    }
    struct {
        int* id;
        const char* name;
        bool keyed;
    } const panels[] = {{&sidePanelImage, "aRotate_TakeIt.jpg", false},
                        {&rotateHoverImage, "hot_rotate.png", true},
                        {&takeItHoverImage, "hot_takeit.png", true},
                        {&boardImage, "l4_mysticback.jpg", false},
                        {&assembleTextImage, "l4_assemble_text.png", true}};
    for (const auto& panel : panels) {
        *panel.id = gfx.LoadImage(nullptr, panel.name);
        if (*panel.id == -1) return 0;
        if (panel.keyed) gfx.SetColorKey(*panel.id, kWhite);
    }
    for (int i = 0; i < kTiles; ++i) {
        const std::string name = "l4_ms" + std::to_string(i + 1) + ".png";
        tileImages[i][0] = gfx.LoadImage(nullptr, name);
        if (tileImages[i][0] == -1) return 0;
        for (int turns = 1; turns < kTurns; ++turns) {
            // Each turn is loaded as a picture of its own, 2 being the one rotated by 180 degrees,
            // so rotating a tile later only changes an index.
            tileImages[i][turns] = gfx.LoadImageRotated(nullptr, name, 90 * turns);
            if (tileImages[i][turns] == -1) return 0;
        }
    }
    // Done whether restoring or not, so each load puts the tiles back to their starting places and
    // turns.
    for (int i = 0; i < kTiles; ++i) {
        tilePositions[i] = kStartPositions[i];
        tileRotations[i] = kStartTurns[i];
    }
    return 1;
}

int CMysticStonesPuzzle::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    // Tile places and turns are not written here, so they are not part of what this class adds to
    // a record.
    return CCloseUpPuzzle::Serialize(file, write, gfx, snd);
}

int CMysticStonesPuzzle::AddTileHotSpot(CLinkedList<RECT>& list, int left, int right, int top, int bottom) {
    ++positionRectCount;
    // The first two calls, for rotate and take it, give -2 and -1 and are not recorded; the third
    // gives position 0, the first tray slot.
    const int position = positionRectCount - 1 - kUnrecordedSpots;
    if (position >= 0 && position < kPositions) positionRects[position] = RECT{left, top, right, bottom};
    return AddHotSpot(list, left, right, top, bottom);
}

int CMysticStonesPuzzle::BuildHotSpots(CLinkedList<RECT>& spots) {
    // Without this reset a second build would count on from the first and record its rectangles
    // under the wrong positions or not at all.
    positionRectCount = 0;
    if (!CCloseUpPuzzle::BuildHotSpots(spots)) return 0;
    // The order of appending fixes the indices that OnHotSpotClick and DrawCloseUp compare with,
    // so these two, the tray and the board must stay in this sequence.
    for (const RECT& r : {kRotateSpot, kTakeItSpot})
        if (!AddTileHotSpot(spots, r.left, r.right, r.top, r.bottom)) return 0;
    for (const RECT& r : kTrayRects)
        if (!AddTileHotSpot(spots, r.left, r.right, r.top, r.bottom)) return 0;
    // Row by row, so row 1, column 2 becomes position kTraySlots + 6.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const RECT r = BoardRect(row, column);
            if (!AddTileHotSpot(spots, r.left, r.right, r.top, r.bottom)) return 0;
        }
    return 1;
}

// Tile i belongs on board place i, counted row by row, with no turns: tile 6 has to lie in row 1,
// column 2.
bool CMysticStonesPuzzle::IsBoardRight() const {
    for (int i = 0; i < kTiles; ++i)
        if (tilePositions[i] != kTraySlots + i || tileRotations[i] != 0) return false;
    return true;
}

// Gives the tile's index from 0, or -1 for an empty place. Moves go to empty places or swap two
// tiles, so one match is enough.
int CMysticStonesPuzzle::TileAt(int position) const {
    // A tile whose picture never loaded cannot be seen, so it cannot be taken.
    for (int i = 0; i < kTiles; ++i)
        if (tilePositions[i] == position && tileImages[i][0] != -1) return i;
    return -1;
}

HotSpotClickResult CMysticStonesPuzzle::OnHotSpotClick(int index, CSoundEngine& snd) {
    if (index == kGoBackIndex) return ClickLeave;
    if (index == kOkIndex) {
        // A wrong board stays as it is.
        if (IsBoardRight()) solved = 1;
        return ClickNone;
    }
    if (index == kRotateIndex) {
        // selectedTile counts from 1 and 0 means no selection, hence the - 1 wherever it indexes
        // an array.
        if (selectedTile < 1 || selectedTile > kTiles) return ClickNone;
        int& turns = tileRotations[selectedTile - 1];
        // Wraps from the last turn to 0, which keeps the value a valid index into tileImages.
        turns = (turns + 1) % kTurns;
        Pause(kRotatePause);
        PlayClick(snd);
        return ClickNone;
    }
    if (index == kTakeItIndex) {
        if (!solved) return ClickNone;
        active = 0;
        return ClickSolvedWithReward;
    }
    if (index < kFirstPositionIndex || index >= kFirstPositionIndex + kPositions) return ClickNone;

    const int position = index - kFirstPositionIndex;
    const int standing = TileAt(position);
    bool changed = false;
    if (standing == -1) {
        if (selectedTile != 0) {
            // A place is stored only with its tile, so the old one becomes empty without further
            // work.
            tilePositions[selectedTile - 1] = position;
            selectedTile = 0;
            changed = true;
        }
    } else if (selectedTile == 0) {
        selectedTile = standing + 1;
        changed = true;
    } else {
        // Swapping a tile with itself only clears the selection.
        const int selected = selectedTile - 1;
        // The standing tile must take the selected tile's old place before that is overwritten.
        // With the selected tile at 3 and a click on 20, the standing tile goes to 3 and the
        // selected one to 20.
        tilePositions[standing] = tilePositions[selected];
        tilePositions[selected] = position;
        selectedTile = 0;
        changed = true;
    }
    // The pause follows a click on any position, even an empty one with nothing selected; the
    // click sound needs a change.
    Pause(kPlacePause);
    if (changed) PlayClick(snd);
    return ClickNone;
}

int CMysticStonesPuzzle::DrawCloseUp(CGraphicsEngine& gfx) {
    if (!CCloseUpPuzzle::DrawCloseUp(gfx)) return 0;
    if (!gfx.DrawImage(sidePanelImage, nullptr, &kSidePanel, 0)) return 0;
    // A missing hover picture is simply left out, whereas a failed side panel or board ends the
    // drawing with 0.
    if (hoverIndex == kRotateIndex && rotateHoverImage != -1 &&
        !gfx.DrawImage(rotateHoverImage, nullptr, &kRotateHighlight, 1))
        return 0;
    if (hoverIndex == kTakeItIndex && takeItHoverImage != -1 &&
        !gfx.DrawImage(takeItHoverImage, nullptr, &kTakeItHighlight, 1))
        return 0;
    if (!gfx.DrawImage(boardImage, nullptr, &kBoard, 0)) return 0;
    for (int i = 0; i < kTiles; ++i) {
        const int position = tilePositions[i];
        const int turns = tileRotations[i];
        // Both values index arrays below, so a tile with either out of range is passed over.
        if (position < 0 || position >= kPositions || turns < 0 || turns >= kTurns) continue;
        // A tile whose picture never loaded has nothing to show.
        const int image = tileImages[i][turns];
        if (image == -1) continue;
        if (!gfx.DrawImage(image, nullptr, &positionRects[position], 0)) return 0;
    }
    // Marked after all tiles are drawn, so that no tile covers the corners of the selected one.
    if (selectedTile >= 1 && selectedTile <= kTiles) {
        const int position = tilePositions[selectedTile - 1];
        if (position >= 0 && position < kPositions && !DrawCornersInside(gfx, positionRects[position])) return 0;
    }
    if (solved && !gfx.DrawImage(assembleTextImage, nullptr, &kSolvedText, 1)) return 0;
    return 1;
}
