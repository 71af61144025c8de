#include "objects/SlidingDoor.h"

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

namespace {

// Frames per second gathered before the door rises one pixel.
constexpr float kRiseThreshold = 10.0f;

}  // namespace

CSlidingDoor::CSlidingDoor() { type = TypeSlidingDoor; }

CSlidingDoor::~CSlidingDoor() = default;

int CSlidingDoor::Open() {
    active = 0;
    opened = 1;
    sliding = 1;
    playSound = 1;
    return 0;
}

int CSlidingDoor::Trigger(CActor*) { return Open(); }

int CSlidingDoor::OnUsed() { return Open(); }

int CSlidingDoor::Activate() {
    switch (menu != nullptr ? menu->GetSelection() : -1) {
    case 0: return ActionUseItem;
    case 1: return ActionShowText;
    default: return ActionNone;
    }
}

// Counting frame rate rather than time makes the door rise a pixel per frame
// at any usual rate.
int CSlidingDoor::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (imageId == -1) return 1;
    if (sliding) {
        slideAccumulator += timer.GetFrameRate();
        if (slideAccumulator > kRiseThreshold) {
            slideAccumulator = 0.0f;
            --bounds.bottom;
        }
        if (bounds.bottom < bounds.top + kOpenHeight) {
            bounds.bottom = bounds.top + kOpenHeight;
            sliding = 0;
            playSound2 = 1;
        }
    }
    if (!gfx.DrawImage(imageId, nullptr, &bounds, 1)) return 0;
    if (soundEnabled) PlayMoveAndStopSounds(snd);
    return 1;
}

void CSlidingDoor::OnContact(CActor*, CFrameTimer*) {}

int CSlidingDoor::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) return file.WriteU16(opened);
    uint16_t value = 0;
    if (!file.ReadU16(value)) return 0;
    opened = value;
    // The record has no room for the rise: a door opened but not yet fully
    // risen rises on, with its loop, so the passage still opens.
    sliding = opened && !active && bounds.bottom > bounds.top + kOpenHeight ? 1 : 0;
    playSound = sliding;
    if (gfx != nullptr && (imageId == -1 || !gfx->SetColorKey(imageId, ColorKeyTopLeftPixel))) return 0;
    return 1;
}
