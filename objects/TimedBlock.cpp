/*
 * Drives a block through shown, expiring and hidden from one number, the seconds since its last
 * trigger. Trigger sets the count back to zero, Update derives the flags from it, and Serialize
 * stores it so that a loaded block goes on where it stopped.
 */
#include "objects/TimedBlock.h"

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

}  // namespace

CTimedBlock::CTimedBlock() { type = TypeTimedBlock; }

CTimedBlock::~CTimedBlock() = default;

// Only a block that comes back sounds; a shown one restarts its count silently.
int CTimedBlock::Trigger(CActor*) {
    if (hidden) playSound = 1;
    timer = 0.0f;
    expiring = 0;
    hidden = 0;
    return 0;
}

int CTimedBlock::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& frameTimer) {
    timer += frameTimer.GetFrameTime();
    if (timer > kExpiringAfter) expiring = 1;
    // A long frame that takes the timer from 4.9 to 6.4 sets expiring and clears it again in the
    // same call. Returning here also comes before the picture check, so a hidden block reports
    // success without an image.
    if (timer > kShownFor) {
        expiring = 0;
        hidden = 1;
        return 1;
    }
    if (imageId < 0) return 0;
    if (!gfx.DrawImage(imageId, nullptr, &bounds, 1)) return 0;
    PlayRequest(snd, playSound, soundId, SoundOnce);
    return 1;
}

void CTimedBlock::OnContact(CActor*, CFrameTimer*) {}

int CTimedBlock::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) return file.WriteU16(expiring) && file.WriteF32(timer) ? 1 : 0;
    uint16_t flag = 0;
    float value = 0.0f;
    if (!file.ReadU16(flag) || !file.ReadF32(value)) return 0;
    expiring = flag;
    timer = value;
    if (gfx != nullptr && (imageId == -1 || !gfx->SetColorKey(imageId, kWhite))) return 0;
    return 1;
}
