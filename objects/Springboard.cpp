/*
 * Plays a short there-and-back animation when the springboard is touched. A contact only resets
 * the animation state and requests the sound; the update advances the progress, picks the cell
 * from it, draws and then plays the sound.
 */
#include "objects/Springboard.h"

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

namespace {

constexpr float kCellsPerSecond = 10.0f;
constexpr float kTurnAfter = 3.0f;
constexpr float kTurnCell = 2.0f;

}  // namespace

CSpringboard::CSpringboard() { type = TypeSpringboard; }

CSpringboard::~CSpringboard() = default;

int CSpringboard::Trigger(CActor*) {
    hidden = hidden ? 0 : 1;
    return 0;
}

void CSpringboard::OnContact(CActor*, CFrameTimer*) {
    playSound = 1;
    animating = 1;
    returning = 0;
    // Each contact starts over at the first cell, so while contacts keep arriving every frame the
    // animation cannot get far; it runs through once they stop.
    progress = 0.0f;
}

int CSpringboard::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (imageId < 0) return 0;
    int x0 = 0;
    if (animating) {
        const float ft = timer.GetFrameTime();
        if (returning) {
            progress -= kCellsPerSecond * ft;
            if (progress < 0.0f) {
                progress = 0.0f;
                animating = 0;
                returning = 0;
            }
        } else {
            progress += kCellsPerSecond * ft;
            if (progress > kTurnAfter) {
                // Stepping back to 2 makes the way down begin at the third cell. At 10 cells a
                // second the way out takes about 0.3 seconds and the return about 0.2.
                progress = kTurnCell;
                returning = 1;
            }
        }
        // The fraction is cut off, so a progress of 1.7 still shows cell 1.
        x0 = static_cast<int>(progress) * kCellWidth;
    }
    // The cell stands on the rectangle's bottom edge, stretched to its width.
    const RECT source{x0, 0, x0 + kCellWidth, kCellHeight};
    const RECT dest{bounds.left, bounds.bottom - kCellHeight, bounds.right, bounds.bottom};
    if (!gfx.DrawImage(imageId, &source, &dest, 1)) return 0;
    PlayRequest(snd, playSound, soundId, SoundOnce, SoundFullVolume);
    return 1;
}

int CSpringboard::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) return file.WriteU16(jumpHeight);
    if (!file.ReadS16(jumpHeight)) return 0;
    if (gfx != nullptr) gfx->SetColorKey(imageId, ColorKeyTopLeftPixel);  // an unkeyed board still works
    return 1;
}
