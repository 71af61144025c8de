/*
 * Runs a one-way sequence: OnContact sets the trigger, Update counts the delay down, steps through
 * the cells and finally marks the ledge finished and hidden. The two share triggered, which stays
 * set until a record is read. From first contact to the end takes about 1.8 seconds: 0.4 of delay,
 * then 7 cells at 5 a second.
 */
#include "objects/CrumblingPlatform.h"

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr float kCellsPerSecond = 5.0f;
constexpr float kLastCell = 7.0f;
// The crumbling sound is asked for during this long after the delay ran out.
constexpr float kSoundWindow = 0.1f;

bool IsTopSide(int side) { return side == SideTop || side == SideTopRight || side == SideTopLeft; }

}  // namespace

CCrumblingPlatform::CCrumblingPlatform() { type = TypeCrumblingPlatform; }

CCrumblingPlatform::~CCrumblingPlatform() = default;

void CCrumblingPlatform::OnContact(CActor* other, CFrameTimer* timer) {
    if (other == nullptr || timer == nullptr || other->GetType() != TypeHero) return;
    if (IsTopSide(GetContactSide(other->GetRect()))) triggered = 1;
}

int CCrumblingPlatform::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (finished) return 1;
    int cell = 0;
    if (triggered) {
        const float ft = timer.GetFrameTime();
        // The delay keeps running below zero; how far below tells whether the sound window is
        // still open.
        crumbleDelay -= ft;
        if (crumbleDelay < 0.0f) {
            if (crumbleDelay > -kSoundWindow) playSound = 1;
            crumbleFrame += kCellsPerSecond * ft;
            if (crumbleFrame > kLastCell) {
                finished = 1;
                hidden = 1;
            } else {
                cell = static_cast<int>(crumbleFrame);
            }
        }
    }
    if (imageId < 0) return 0;
    if (!hidden) {
        // The cells stand in one row: cell 3 covers x 102 to 136. An untouched ledge shows cell 0.
        const RECT source{kCellWidth * cell, 0, kCellWidth * cell + kCellWidth, kCellHeight};
        if (!gfx.DrawImage(imageId, &source, &bounds, 1)) return 0;
    }
    PlayRequest(snd, playSound, soundId, SoundOnce);
    return 1;
}

int CCrumblingPlatform::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) return file.WriteU16(finished) && file.WriteU16(triggered) && file.WriteF32(crumbleFrame) ? 1 : 0;
    uint16_t done = 0, started = 0;
    float frame = 0.0f;
    // All three values are read before one is stored, so a short record leaves these fields
    // unchanged.
    if (!file.ReadU16(done) || !file.ReadU16(started) || !file.ReadF32(frame)) return 0;
    finished = done;
    triggered = started;
    crumbleFrame = frame;
    if (gfx != nullptr) gfx->SetColorKey(imageId, kWhite);  // an unkeyed ledge still works
    return 1;
}
