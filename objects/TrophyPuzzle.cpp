/*
 * Lets the player move three trophies between their homes and three pedestals in a close-up view.
 * BuildHotSpots fixes the index order that OnHotSpotClick decodes; the clicks change trophyPlaces
 * and selectedTrophy, and DrawCloseUp draws from those two. A selected trophy is always one
 * standing at home.
 */
#include "objects/TrophyPuzzle.h"

#include "graphics/GraphicsEngine.h"

namespace {

constexpr int kClickPause = 200;

}  // namespace

CTrophyPuzzle::CTrophyPuzzle() = default;

CTrophyPuzzle::~CTrophyPuzzle() = default;

void CTrophyPuzzle::ReleaseImages(CGraphicsEngine& gfx) {
    gfx.FreeImage(boardImage);
    boardImage = -1;
}

std::vector<std::string> CTrophyPuzzle::DefaultRequiredItems() { return {"Trophy 1", "Trophy 2", "Trophy 3"}; }

int CTrophyPuzzle::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) {
    if (!LoadCloseUpImages(gfx, snd)) return 0;
    if (!restoring) {
        // Fires actor 37 of room 2.
        if (!AddLink(2, 37)) return 0;
        if (!TakeFixedPlace(kPuzzleRect, kMenuNumber, DefaultRequiredItems())) return 0;
    }
    // Loaded for new and restored puzzles alike, while the link and the place above are set only
    // for a new one.
    boardImage = gfx.LoadImage(nullptr, "l2_trophyplace.jpg");
    return boardImage == -1 ? 0 : 1;
}

int CTrophyPuzzle::BuildHotSpots(CLinkedList<RECT>& spots) {
    if (!CCloseUpPuzzle::BuildHotSpots(spots)) return 0;
    // Homes must come before pedestals, right after the base class's spots, because OnHotSpotClick
    // tells them apart by index alone. AddHotSpot takes left, right, top, bottom, not the order of
    // RECT.
    for (const auto* table : {kHomeSpots, kPedestalSpots})
        for (int t = 0; t < kTrophies; ++t)
            if (!AddHotSpot(spots, table[t].left, table[t].right, table[t].top, table[t].bottom)) return 0;
    return 1;
}

// The index is 0-based. Until an id is set here the trophy can be moved but is not drawn.
int CTrophyPuzzle::SetItemImage(int index, int imageId) {
    if (index < 0 || index >= kTrophies) return 0;
    trophyImages[index] = imageId;
    return 1;
}

bool CTrophyPuzzle::SendHomeFrom(int pedestal) {
    for (int& place : trophyPlaces)
        if (place == pedestal) {
            place = kAtHome;
            return true;
        }
    return false;
}

HotSpotClickResult CTrophyPuzzle::OnHotSpotClick(int index, CSoundEngine& snd) {
    if (index == kGoBackIndex) return ClickLeave;
    if (index == kOkIndex) {
        bool solved = true;
        // Trophy t stands at its 1-based pedestal number: places 1, 2, 3 solve it, while 2, 1, 3
        // send all three home.
        for (int t = 0; t < kTrophies; ++t) solved = solved && trophyPlaces[t] == t + 1;
        if (solved) {
            active = 0;
            return ClickSolved;
        }
        // Every trophy goes home; the selection stays.
        for (int& place : trophyPlaces) place = kAtHome;
        return ClickAccepted;
    }
    if (index < kFirstHomeIndex || index >= kFirstPedestalIndex + kTrophies) return ClickNone;

    bool click = false;
    if (index < kFirstPedestalIndex) {
        const int trophy = index - kFirstHomeIndex + 1;
        if (trophyPlaces[trophy - 1] == kAtHome) {
            selectedTrophy = trophy;
            click = true;
        } else {
            // Clicking an empty home drops the selection.
            selectedTrophy = 0;
        }
    } else {
        const int pedestal = index - kFirstPedestalIndex + 1;
        if (selectedTrophy != 0) {
            // Clearing the pedestal first keeps it to one trophy. With trophy 3 selected and
            // trophy 2 on pedestal 1, the places go from 0, 1, 0 to 0, 0, 1.
            SendHomeFrom(pedestal);
            trophyPlaces[selectedTrophy - 1] = pedestal;
            selectedTrophy = 0;
            click = true;
        } else {
            // With nothing selected, a pedestal click sends its trophy home and clicks only if one
            // stood there.
            click = SendHomeFrom(pedestal);
        }
    }
    if (click) PlayClick(snd);
    Pause(kClickPause);
    return ClickNone;
}

int CTrophyPuzzle::DrawCloseUp(CGraphicsEngine& gfx) {
    if (!CCloseUpPuzzle::DrawCloseUp(gfx)) return 0;
    if (!gfx.DrawImage(boardImage, nullptr, &kBoardRect, 0)) return 0;
    for (int t = 0; t < kTrophies; ++t) {
        const int place = trophyPlaces[t];
        // Places count from 1 and the table from 0, so place 2 reads kPedestalRects[1].
        const RECT& at = place == kAtHome ? kHomeRects[t] : kPedestalRects[place - 1];
        // A trophy not handed over yet has nothing to show.
        if (trophyImages[t] != -1 && !gfx.DrawImage(trophyImages[t], nullptr, &at, 1)) return 0;
    }
    if (selectedTrophy >= 1 && selectedTrophy <= kTrophies) {
        // Outside the home rectangle: 5 pixels before its left and top edges,
        // 5 to 10 beyond its right and bottom ones.
        const RECT& r = kHomeRects[selectedTrophy - 1];
        const RECT at[4] = {
            {r.right + 5, r.top - 5, r.right + 10, r.top},
            {r.left - 5, r.top - 5, r.left, r.top},
            {r.right + 5, r.bottom + 5, r.right + 10, r.bottom + 10},
            {r.left - 5, r.bottom + 5, r.left, r.bottom + 10},
        };
        if (!DrawCorners(gfx, at)) return 0;
    }
    return 1;
}
