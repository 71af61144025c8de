#include "objects/SafePuzzle.h"

#include "graphics/GraphicsEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

}  // namespace

// The lit key stands one pixel inside its hot spot at top and bottom.
const KeypadLayout CSafePuzzle::kLayout{kBoardRect, &CSafePuzzle::KeyRect, 1, 334, 22, 296};

CSafePuzzle::CSafePuzzle() : CKeypadPuzzle(kCombination, kLayout) {}

CSafePuzzle::~CSafePuzzle() = default;

// The room picture is drawn by the usable object's two frames: the closed
// safe at the left, the open one to its right once the safe is inactive.
int CSafePuzzle::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) {
    if (!LoadCloseUpImages(gfx, snd)) return 0;
    if (!restoring) {
        SetMenuIndex(kMenuNumber);
        imageId = gfx.LoadImage(nullptr, "l5_safe.png");
        if (imageId == -1) return 0;
        SetRect(kSafeRect.left, kSafeRect.top, kSafeRect.right, kSafeRect.bottom);
        SetPosition(static_cast<float>(kSafeRect.left), static_cast<float>(kSafeRect.top));
        SetRewardItemName("Bearing");
        SetImageName("l5_safe.png");
    }
    if (imageId == -1 || !gfx.SetColorKey(imageId, kWhite)) return 0;
    return LoadKeypadImages(gfx, "l5_safeback.jpg", kWhite);
}

HotSpotClickResult CSafePuzzle::OnOpened() { return ClickSolvedWithReward; }
