/*
 * Two independent motions make the bounce: StepAlongAxis carries the hazard sideways, and Update
 * moves it up or down between the two lines. The speeds derive from the bounce settings and are
 * recomputed whenever those are set or read.
 */
#include "objects/BouncingHazard.h"

#include <cstdint>

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "objects/AxisTravel.h"

CBouncingHazard::CBouncingHazard() {
    type = TypeBouncingHazard;
    width = 0;
    height = 0;
}

CBouncingHazard::~CBouncingHazard() = default;

void CBouncingHazard::OnContact(CActor* other, CFrameTimer* timer) { CHazardActor::OnContact(other, timer); }

void CBouncingHazard::SetBounce(int16_t floor, int16_t ceiling, int16_t factor) {
    floorY = floor;
    ceilingY = ceiling;
    xFactor = factor;
    ComputeSpeeds();
}

// The factor is halved in whole numbers: with speed 50, factor 41 gives 20 * 50 / 100 = 10 pixels
// a second. Floor 400 and ceiling 200 give 100 pixels a second vertically. The floor must be the
// larger number, as y grows downwards; otherwise ySpeed turns negative.
void CBouncingHazard::ComputeSpeeds() {
    // The higher the bounce the faster it goes, so every bounce takes about
    // the same time.
    xSpeed = static_cast<float>(xFactor / 2) * speed / 100.0f;
    ySpeed = speed * static_cast<float>(floorY - ceilingY) / 100.0f;
}

int CBouncingHazard::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CMovingHazard::Serialize(file, write, gfx, snd)) return 0;
    if (write) {
        if (!file.WriteU16(floorY) || !file.WriteU16(ceilingY) || !file.WriteU16(xFactor) || !file.WriteU16(goingUp))
            return 0;
    } else {
        uint16_t up = 0;
        if (!file.ReadS16(floorY) || !file.ReadS16(ceilingY) || !file.ReadS16(xFactor) || !file.ReadU16(up)) return 0;
        goingUp = up;
    }
    ComputeSpeeds();
    return 1;
}

int CBouncingHazard::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (imageId == -1) return 0;
    width = bounds.right - bounds.left;
    height = bounds.bottom - bounds.top;
    // Played before the move, so a turn made in this update is heard at the next one.
    PlayRequest(snd, playSound, soundId, SoundOnceIfSilent);
    const float frameTime = timer.GetFrameTime();

    // Drifts horizontally whatever the axis says, and never pauses.
    if (StepAlongAxis(bounds, posX, posY, AxisHorizontal, direction, moveMin, moveMax, frameTime * xSpeed))
        direction = direction == 1 ? 0 : 1;

    float y = posY;
    if (goingUp) {
        y -= frameTime * ySpeed;
        if (y <= static_cast<float>(ceilingY)) {
            y = static_cast<float>(ceilingY);
            goingUp = 0;
            playSound = 1;
        }
    } else {
        y += frameTime * ySpeed;
        // posY is the top edge, so a hazard 20 high turns at 380 above a floor at 400.
        if (y >= static_cast<float>(floorY - height)) {
            y = static_cast<float>(floorY - height);
            goingUp = 1;
            playSound = 1;
        }
    }

    posY = y;
    // The rectangle gets the truncated value while posY keeps the fraction, so slow movement still
    // adds up over frames.
    bounds.top = static_cast<int>(y);
    bounds.bottom = bounds.top + height;
    return gfx.DrawImage(imageId, nullptr, &bounds, 1) ? 1 : 0;
}
