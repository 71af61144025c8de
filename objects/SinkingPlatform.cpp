/*
 * Runs a ledge through waiting, sinking and rising. Contacts reported between updates mark the
 * hero as present and, from the top side, shorten a countdown; when it drops below zero the ledge
 * sinks. The update moves the ledge, resets the countdown when nobody touched it, and clears the
 * mark for the next round.
 */
#include "objects/SinkingPlatform.h"

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
// The countdown falls by this much a second of standing.
constexpr float kCountdownRate = 5.0f;

bool IsTopSide(int side) { return side == SideTop || side == SideTopRight || side == SideTopLeft; }

}  // namespace

CSinkingPlatform::CSinkingPlatform() { type = TypeSinkingPlatform; }

CSinkingPlatform::~CSinkingPlatform() = default;

void CSinkingPlatform::OnContact(CActor* other, CFrameTimer* timer) {
    if (other == nullptr || timer == nullptr || other->GetType() != TypeHero) return;
    if (sinking || rising) return;
    // Set before the side check: a hero touching the ledge from the side does not shorten the
    // countdown but keeps it from being reset.
    heroOn = 1;
    if (!IsTopSide(GetContactSide(other->GetRect()))) return;
    sinkCountdown -= kCountdownRate * timer->GetFrameTime();
    if (sinkCountdown < 0.0f) {
        sinking = 1;
        rising = 0;
        playSound = 1;
    }
}

int CSinkingPlatform::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (imageId < 0) return 0;
    const float ft = timer.GetFrameTime();
    float y = posY;
    const int h = bounds.bottom - bounds.top;
    if (sinking) {
        y += kSpeed * ft;
        // The range's end applies to the bottom edge: with moveMax 300 and a height of 20, the top
        // stops at 280.
        if (y >= moveMax - h) {
            y = static_cast<float>(moveMax - h);
            sinking = 0;
            rising = 1;
            playSound2 = 1;
        }
    } else if (rising) {
        y -= kSpeed * ft;
        if (y <= moveMin) {
            y = moveMin;
            rising = 0;
            sinkCountdown = kCountdown;
        }
    } else if (!heroOn) {
        sinkCountdown = kCountdown;
    }
    posY = y;
    // The rectangle holds whole pixels while posY keeps the fraction; a step of 0.4 pixels, at
    // 0.02 seconds a frame, would otherwise be lost each time.
    bounds.top = static_cast<int>(y);
    bounds.bottom = bounds.top + h;
    heroOn = 0;

    PlayRequest(snd, playSound, soundId, SoundOnceIfSilent);
    // Without an end sound the request stays and does nothing.
    if (sound2Id >= 0) PlayRequest(snd, playSound2, sound2Id, SoundOnceIfSilent);
    return CActor::Update(gfx, snd, timer);
}

int CSinkingPlatform::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CActor::Serialize(file, write, gfx, snd)) return 0;
    if (write)
        return file.WriteU16(sinking) && file.WriteU16(rising) && file.WriteU16(moveMin) && file.WriteU16(moveMax)
                   ? 1
                   : 0;
    // The countdown is not part of the record, so a read leaves it untouched.
    uint16_t down = 0, up = 0;
    if (!file.ReadU16(down) || !file.ReadU16(up) || !file.ReadS16(moveMin) || !file.ReadS16(moveMax)) return 0;
    sinking = down;
    rising = up;
    if (gfx != nullptr) gfx->SetColorKey(imageId, kWhite);  // an unkeyed ledge still works
    return 1;
}
