// The status bar over play and the banner that names a picked-up item.
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"
#include "world/Hero.h"

namespace {

constexpr COLORREF kBannerTextColor = 0x0000FF;  // red
constexpr float kBannerSeconds = 5.0f;

// Cells of the status-bar strip "mtitle_elements.png".
constexpr RECT DigitCell(int digit) { return RECT{15 * digit, 0, 15 * digit + 15, 20}; }
constexpr RECT kSegmentCell{250, 0, 260, 14};
constexpr RECT kHealthyFaceCell{150, 0, 200, 32};
constexpr RECT kWeakFaceCell{200, 0, 250, 32};

// Digits of a level number that is not 0 to 99 would leave the strip.
int DigitOf(int value) {
    // The remainder takes the sign of the value, so -7 gives -7 here and the sign is dropped
    // below; the result stays within 0 to 9.
    const int digit = value % 10;
    return digit < 0 ? -digit : digit;
}

}  // namespace

void CGame::DrawItemBanner() {
    // A timer of exactly zero marks the first frame of a showing, so the sound starts once; the
    // time added below keeps later frames from starting it again.
    if (soundEnabled && bannerTimer == 0.0f && !sound->IsPlaying(pickItemSound)) sound->Play(pickItemSound, 0);
    bannerTimer += frameTimer->GetFrameTime();
    // Going back to zero readies the sound for the next banner. The frame that ends the showing
    // still draws it once more.
    if (bannerTimer > kBannerSeconds) {
        bannerTimer = 0.0f;
        bannerVisible = 0;
    }

    const int width = graphics->GetImageWidth(bannerImage);
    const int height = graphics->GetImageHeight(bannerImage);
    const int left = (640 - width) / 2;
    RECT dest{left, 40, left + width, 40 + height};
    if (!graphics->DrawImage(bannerImage, nullptr, &dest, 0)) quitRequested = 1;

    // The text colour is engine state that other drawing shares, so it is put back after the text.
    const COLORREF savedColor = graphics->GetTextColor();
    graphics->SetTextColor(kBannerTextColor);
    SIZE extent{};
    graphics->GetTextExtent(extent, bannerText);
    if (!graphics->DrawText(bannerText, (640 - extent.cx) / 2, 47, -1)) quitRequested = 1;
    graphics->SetTextColor(savedColor);
}

int CGame::DrawStatusBar() {
    const RECT bar{0, 0, 640, 38};
    if (!graphics->DrawImage(hudImage, nullptr, &bar, 0)) return 0;

    // Level 12 gives 1 here and 2 for the units, cutting the cells at x 15 and 30.
    const RECT tens = DigitCell(DigitOf(level / 10));
    const RECT tensDest{190, 12, 205, 32};
    if (!graphics->DrawImage(hudElementsImage, &tens, &tensDest, 1)) return 0;
    const RECT units = DigitCell(DigitOf(level));
    const RECT unitsDest{210, 12, 225, 32};
    if (!graphics->DrawImage(hudElementsImage, &units, &unitsDest, 1)) return 0;

    // Without a hero the bar shows one segment and the weak face.
    float energy = hero != nullptr ? hero->GetEnergy() : 0.0f;
    // Keeps the conversion to int defined for any value a save could hold.
    if (!(energy > -1.0e6f)) energy = -1.0e6f;
    if (energy > 1.0e6f) energy = 1.0e6f;
    int segments = static_cast<int>(energy) / 10;
    // Energy 57 gives 5 segments. Anything above -10 and below 10 gives 0, raised to one; -10
    // gives -1, raised to 0, so nothing is drawn.
    if (segments < 1) segments += 1;
    for (int i = 0; i < segments; ++i) {
        const RECT dest{420 + 10 * i, 14, 430 + 10 * i, 28};
        if (!graphics->DrawImage(hudElementsImage, &kSegmentCell, &dest, 1)) return 0;
    }

    const RECT face{546, 4, 596, 36};
    const RECT& faceCell = energy >= 50.0f ? kHealthyFaceCell : kWeakFaceCell;
    if (!graphics->DrawImage(hudElementsImage, &faceCell, &face, 1)) return 0;
    return 1;
}
