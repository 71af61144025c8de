/*
 * Runs a close-up with ten digit keys: clicks fill a five-place entry, OK compares it with the
 * combination, and a match deactivates the puzzle and lets the derived class choose the result.
 * Hot spot indices tie building, clicking and drawing together, so the keys must be appended in
 * digit order right after the base's own spots. The images must be loaded before the close-up is
 * drawn.
 */
#include "objects/KeypadPuzzle.h"

#include <string>

#include "graphics/GraphicsEngine.h"

namespace {

constexpr int kKeyPause = 150;

}  // namespace

void CDigitEntry::Enter(int digit) {
    for (int& place : digits)
        if (place == kEmpty) {
            place = digit;
            return;
        }
}

void CDigitEntry::Clear() {
    for (int& place : digits) place = kEmpty;
}

// An empty place is -1 and equals no digit, so a short entry cannot match a code made of digits 0
// to 9.
bool CDigitEntry::Matches(const int (&code)[kPlaces]) const {
    for (int i = 0; i < kPlaces; ++i)
        if (digits[i] != code[i]) return false;
    return true;
}

// Stops at the first empty place; since Enter fills from the left, no digit can stand behind a
// gap.
int CDigitEntry::Draw(CGraphicsEngine& gfx, int x, int step, int y) const {
    for (int i = 0; i < kPlaces && digits[i] != kEmpty; ++i)
        if (!gfx.DrawText(std::to_string(digits[i]), x + step * i, y)) return 0;
    return 1;
}

// Both parameters are kept as references, so the code array and the layout must outlive the
// puzzle.
CKeypadPuzzle::CKeypadPuzzle(const int (&code)[CDigitEntry::kPlaces], const KeypadLayout& where)
    : combination(code), layout(where) {}

CKeypadPuzzle::~CKeypadPuzzle() = default;

void CKeypadPuzzle::ReleaseImages(CGraphicsEngine& gfx) {
    gfx.FreeImage(boardImage);
    gfx.FreeImage(keyHighlightImage);
    boardImage = keyHighlightImage = -1;
}

int CKeypadPuzzle::LoadKeypadImages(CGraphicsEngine& gfx, const char* boardName, COLORREF keyColour) {
    boardImage = gfx.LoadImage(nullptr, boardName);
    if (boardImage == -1) return 0;
    keyHighlightImage = gfx.LoadImage(nullptr, "safe_nums.png");
    if (keyHighlightImage == -1) return 0;
    return gfx.SetColorKey(keyHighlightImage, keyColour);
}

int CKeypadPuzzle::BuildHotSpots(CLinkedList<RECT>& spots) {
    if (!CCloseUpPuzzle::BuildHotSpots(spots)) return 0;
    for (int d = 0; d < kKeys; ++d) {
        const RECT r = layout.keyRect(d);
        if (!AddHotSpot(spots, r.left, r.right, r.top, r.bottom)) return 0;
    }
    return 1;
}

int CKeypadPuzzle::SetItemImage(int, int) { return 1; }

HotSpotClickResult CKeypadPuzzle::OnHotSpotClick(int index, CSoundEngine& snd) {
    if (index == kGoBackIndex) return ClickLeave;
    if (index == kOkIndex) {
        // A wrong or short entry is emptied without a sound.
        if (!entered.Matches(combination)) {
            entered.Clear();
            return ClickNone;
        }
        active = 0;
        return OnOpened();
    }
    if (index >= kFirstOwnIndex && index < kFirstOwnIndex + kKeys) {
        entered.Enter(index - kFirstOwnIndex);
        // A sixth digit is dropped by Enter, yet the key still pauses and clicks like the others.
        Pause(kKeyPause);
        PlayClick(snd);
    }
    return ClickNone;
}

int CKeypadPuzzle::DrawCloseUp(CGraphicsEngine& gfx) {
    if (!CCloseUpPuzzle::DrawCloseUp(gfx)) return 0;
    if (!gfx.DrawImage(boardImage, nullptr, &layout.board, 0)) return 0;
    if (!entered.Draw(gfx, layout.digitsX, layout.digitsStep, layout.digitsY)) return 0;
    if (hoverIndex >= kFirstOwnIndex && hoverIndex < kFirstOwnIndex + kKeys) {
        const int d = hoverIndex - kFirstOwnIndex;
        // Key 3, for example, takes the columns 36 to 48 of the sheet.
        const RECT cell{12 * d, 0, 12 * d + 12, 10};
        RECT key = layout.keyRect(d);
        key.top += layout.highlightInset;
        key.bottom -= layout.highlightInset;
        if (!gfx.DrawImage(keyHighlightImage, &cell, &key, 1)) return 0;
    }
    return 1;
}
