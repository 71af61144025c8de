#include "objects/DripHazard.h"

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "graphics/ImageSurface.h"
#include "objects/AxisTravel.h"

CDripHazard::CDripHazard() { type = TypeDripHazard; }

CDripHazard::~CDripHazard() = default;

void CDripHazard::OnContact(CActor* other, CFrameTimer* timer) {
    if (other == nullptr || timer == nullptr || other->GetType() != TypeHero || paused) return;
    HurtHero(other, timer, damageRate);
    // Landed at once; the bounds stay where it hit until the wait is over.
    paused = 1;
    pauseTimer = 0.0f;
    direction = 0;
    posY = static_cast<float>(moveMax - height);
}

int CDripHazard::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CMovingHazard::Serialize(file, write, gfx, snd)) return 0;
    if (write) return 1;
    // The record keeps where the drop is but not its exact fall: one read
    // in mid-fall falls again from the top of its range.
    if (direction == 1 && !paused) {
        const int h = bounds.bottom - bounds.top;
        SetRect(bounds.left, moveMin, bounds.right, moveMin + h);
        posY = static_cast<float>(moveMin);
    }
    if (gfx != nullptr && !gfx->SetColorKey(imageId, ColorKeyTopLeftPixel)) return 0;
    return 1;
}

int CDripHazard::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (imageId == -1) return 0;
    PlayRequest(snd, playSound, soundId, SoundOnce);
    width = bounds.right - bounds.left;
    height = bounds.bottom - bounds.top;
    const float frameTime = timer.GetFrameTime();

    if (paused) {
        // Waiting on the floor, unseen; the splash sound plays next frame.
        pauseTimer += frameTime;
        if (pauseTimer > pauseLength) {
            paused = 0;
            splashing = 1;
            playSound = 1;
        }
    } else {
        if (StepAlongAxis(bounds, posX, posY, AxisVertical, direction, moveMin, moveMax, frameTime * speed)) {
            if (direction == 1) {
                // Landed; this wait does not depend on pauseAtEnds and asks for no sound.
                direction = 0;
                paused = 1;
                pauseTimer = 0.0f;
            } else {
                direction = 1;
            }
        }
        const RECT cell = direction == 1 ? RECT{14, 0, 28, 18} : RECT{0, 0, 14, 18};
        if (!gfx.DrawImage(imageId, &cell, &bounds, 1)) return 0;
    }

    RECT splash{28, 0, 60, 15};
    if (splashing) {
        if (AdvancePingPong(splashPhase, splashFalling, 10.0f * frameTime, 3.0f)) {
            // One swing only: the splash ends instead of rising again.
            splashPhase = 0.0f;
            splashing = 0;
            splashFalling = 0;
        }
        const int c = static_cast<int>(splashPhase);
        splash = {28 + 32 * c, 0, 60 + 32 * c, 15};
    }
    const RECT floorLine{bounds.left - 9, moveMax - 15, bounds.left + 23, moveMax};
    return gfx.DrawImage(imageId, &splash, &floorLine, 1) ? 1 : 0;
}
