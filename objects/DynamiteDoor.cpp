/*
 * Takes the door from whole to blown up in one run: OnUsed starts the timer at -5 and makes the
 * object inactive, and Update then raises it by 10 a second, showing the fuse below 0 and the
 * blast cells from 0 on, until it passes 15. The run lasts about two seconds. LoadSheet has to
 * succeed first, since the blast is drawn from the sheet it loads.
 */
#include "objects/DynamiteDoor.h"

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr RECT kDoor{360, 191, 370, 259};
constexpr RECT kRubble{360, 249, 370, 259};
constexpr RECT kBlast{340, 208, 391, 259};
constexpr float kFuse = -5.0f;        // half a second at 10 a second
constexpr float kLastCell = 15.0f;
constexpr int kCellsPerRow = 4;

}  // namespace

CDynamiteDoor::CDynamiteDoor() { type = TypeDynamiteDoor; }

CDynamiteDoor::~CDynamiteDoor() = default;

void CDynamiteDoor::ReleaseImages(CGraphicsEngine& gfx) {
    // Only the explosion sheet is freed here; the -1 keeps a second call from freeing it again.
    if (explosionImage != -1) gfx.FreeImage(explosionImage);
    explosionImage = -1;
}

int CDynamiteDoor::Trigger(CActor*) { return 0; }

int CDynamiteDoor::Activate() {
    return menu != nullptr && menu->GetSelection() == 0 ? ActionUseItem : ActionNone;
}

int CDynamiteDoor::OnUsed() {
    explosionTimer = kFuse;
    exploding = 1;
    // The bounds shrink to the lowest 10 pixels of the door, while Update draws the picture at
    // kDoor from now on, so it keeps its size.
    SetRect(kRubble.left, kRubble.top, kRubble.right, kRubble.bottom);
    active = 0;
    // Asked for now but played only when the timer reaches 0, because Update returns before
    // PlayRequest during the fuse.
    playSound = 1;
    return 0;
}

int CDynamiteDoor::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    const int width = gfx.GetImageWidth(imageId);
    const int height = gfx.GetImageHeight(imageId);
    const int half = width / 2;
    if (active) {
        const RECT source{0, 0, half, height};
        return gfx.DrawImage(imageId, &source, &bounds, 1) ? 1 : 0;
    }

    // The door with its fuse until the blast, the rubble from then on: the
    // two halves of the picture, whatever its width.
    const RECT source = explosionTimer < 0.0f ? RECT{0, 0, half, height} : RECT{half, 0, width, height};
    // The timer starts out at 0, so an inactive door on which OnUsed never ran shows the rubble,
    // without a blast.
    if (!gfx.DrawImage(imageId, &source, &kDoor, 1)) return 0;
    if (!exploding) return 1;

    explosionTimer += timer.GetFrameTime() * 10.0f;
    if (explosionTimer > kLastCell) {
        exploding = 0;
        return 1;
    }
    if (explosionTimer < 0.0f) return 1;

    PlayRequest(snd, playSound, soundId, SoundOnce, SoundFullVolume);
    // Timer 6.4 gives cell 6: column 2, row 1, so the source is {102, 51, 153, 102}.
    const int cell = static_cast<int>(explosionTimer);
    const int left = kCellSize * (cell % kCellsPerRow);
    const int top = kCellSize * (cell / kCellsPerRow);
    const RECT blast{left, top, left + kCellSize, top + kCellSize};
    return gfx.DrawImage(explosionImage, &blast, &kBlast, 1) ? 1 : 0;
}

void CDynamiteDoor::OnContact(CActor*, CFrameTimer*) {}

int CDynamiteDoor::LoadSheet(CGraphicsEngine& gfx) {
    if (!gfx.SetColorKey(imageId, kWhite)) return 0;
    explosionImage = gfx.LoadImage(nullptr, "bigexp1s.bmp");
    if (explosionImage == -1) return 0;
    return gfx.SetColorKey(explosionImage, ColorKeyTopLeftPixel) ? 1 : 0;
}

std::vector<std::string> CDynamiteDoor::DefaultRequiredItems() { return {"Dinamite"}; }

int CDynamiteDoor::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int fromSave) {
    // With fromSave set, imageId must already be valid, because LoadSheet sets its colour key.
    if (!fromSave) {
        imageId = gfx.LoadImage(nullptr, "l4_doorexp.png");
        if (imageId == -1) return 0;
        for (const std::string& item : DefaultRequiredItems())
            if (!AddRequiredItem(item)) return 0;
        menuIndex = 2;
        SetRect(kDoor.left, kDoor.top, kDoor.right, kDoor.bottom);
        SetImageName("l4_doorexp.png");
        if (soundEnabled) {
            soundId = snd.LoadSound("explosion1.wav");
            if (soundId == -1) return 0;
            SetSoundName("explosion1.wav");
        }
    }
    return LoadSheet(gfx);
}

int CDynamiteDoor::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    if (write || gfx == nullptr) return 1;
    return LoadSheet(*gfx);
}
