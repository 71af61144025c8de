/*
 * Moves a hazard between two limits on one axis, with an optional wait at each end, and shares
 * that motion with derived types. Update runs in a fixed order: base drawing where it applies,
 * then Move, then the turning and drawing of a ball. Move works on the bounds together with posX
 * and posY, and direction (1 toward moveMax, otherwise toward moveMin) also picks the way a ball
 * turns. Sounds are only requested in Move through playSound and playSound2.
 */
#include "objects/MovingHazard.h"

#include <cstdint>

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "graphics/ImageSurface.h"
#include "objects/AxisTravel.h"
#include "platform/Files.h"
#include "sound/SoundEngine.h"

CMovingHazard::CMovingHazard() { type = TypeMovingHazard; }

CMovingHazard::~CMovingHazard() = default;

void CMovingHazard::SetPauseAtEnds(int value) { pauseAtEnds = value; }
int CMovingHazard::GetPauseAtEnds() const { return pauseAtEnds; }
void CMovingHazard::SetSpeed(float value) { speed = value; }
float CMovingHazard::GetSpeed() const { return speed; }
void CMovingHazard::SetPauseTimer(float value) { pauseTimer = value; }
float CMovingHazard::GetPauseTimer() const { return pauseTimer; }
void CMovingHazard::SetPauseLength(float value) { pauseLength = value; }
float CMovingHazard::GetPauseLength() const { return pauseLength; }
void CMovingHazard::SetPaused(int value) { paused = value; }
int CMovingHazard::IsPaused() const { return paused; }

int CMovingHazard::IsBall() const { return plat::EqualsNoCase(imageName, "bigball.bmp") ? 1 : 0; }

// Spends a frame either waiting or stepping, never both: the frame that ends a pause leaves
// through the return below, and travel starts again on the next one.
void CMovingHazard::Move(float frameTime) {
    width = bounds.right - bounds.left;
    height = bounds.bottom - bounds.top;
    const bool horizontal = moveAxis == AxisHorizontal;

    if (paused) {
        pauseTimer += frameTime;
        if (pauseTimer > pauseLength) {
            pauseTimer = 0.0f;
            paused = 0;
            resumed = 1;
            playSound = 1;
            // A jumping hazard keeps its direction, so direction still names the end it has just
            // reached and the opposite end is the start. With direction 1, moveMin 100 and width
            // 34 it goes to 100 to 134.
            if (jumpBack) {
                // Back to the end it set out from, keeping its size.
                if (horizontal) {
                    if (direction == 1) {
                        bounds.left = moveMin;
                        bounds.right = moveMin + width;
                    } else {
                        bounds.right = moveMax;
                        bounds.left = moveMax - width;
                    }
                    // The float position has to follow the jump, because the next step is given it
                    // along with the bounds.
                    posX = static_cast<float>(bounds.left);
                } else {
                    if (direction == 1) {
                        bounds.top = moveMin;
                        bounds.bottom = moveMin + height;
                    } else {
                        bounds.bottom = moveMax;
                        bounds.top = moveMax - height;
                    }
                    posY = static_cast<float>(bounds.top);
                }
            }
        }
        return;
    }

    const bool reached =
        StepAlongAxis(bounds, posX, posY, moveAxis, direction, moveMin, moveMax, frameTime * speed);
    if (reached) {
        // Turning round happens at once, even when a pause follows, so a saved pause already holds
        // the direction of the next leg.
        if (!jumpBack) direction = direction == 1 ? 0 : 1;
        if (pauseAtEnds) {
            paused = 1;
            reachedEnd = 1;
            pauseTimer = 0.0f;
            playSound2 = 1;
        }
    }
}

void CMovingHazard::Roll(float frameTime) {
    // One cell at most per call, and the time beyond the threshold is dropped. At 0.03 seconds a
    // frame the timer reads 0.3, 0.6, 0.9, then 1.2, which turns the ball on the fourth frame.
    rollTimer += 10.0f * frameTime;
    if (rollTimer > 1.0f) {
        rollTimer = 0.0f;
        if (direction == 1)
            rollFrame = rollFrame == 7 ? 0 : rollFrame + 1;
        else
            rollFrame = rollFrame == 0 ? 7 : rollFrame - 1;
    }
    // Frame 3 takes columns 102 to 136 of the strip.
    rollSource = {kBallCell * rollFrame, 0, kBallCell * rollFrame + kBallCell, kBallCell};
}

int CMovingHazard::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    // The base drawing is left out for these types and for a ball; the patrol creature, for one,
    // draws its own cell after this call returns.
    const bool ownDraw = type == TypeCannon || type == TypeRollingHazard || type == TypeHangingHazard ||
                         type == TypePatrolCreature || IsBall();
    // Drawn before it moves, so the picture shows the previous frame's place.
    if (!ownDraw && !CActor::Update(gfx, snd, timer)) return 0;

    const float frameTime = timer.GetFrameTime();
    Move(frameTime);

    // A ball is drawn after the move, at its new place. TypeRollingHazard gets only the motion
    // from here.
    if (IsBall() && type != TypeRollingHazard) {
        Roll(frameTime);
        if (!gfx.DrawImage(imageId, &rollSource, &bounds, 1)) return 0;
        if (soundEnabled) StartSound(snd, soundId, SoundLooped);
    }
    return 1;
}

int CMovingHazard::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CHazardActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) {
        return file.WriteU16(direction) && file.WriteU16(moveMin) && file.WriteU16(moveMax) &&
                       file.WriteU16(paused) && file.WriteF32(pauseLength) && file.WriteF32(pauseTimer) &&
                       file.WriteF32(speed) && file.WriteU16(pauseAtEnds)
                   ? 1
                   : 0;
    }

    uint16_t flag = 0;
    // The fields must be read in the order they are written. Direction and limits are read as
    // signed values, while the flags pass through a 16-bit local because their members are int.
    if (!file.ReadS16(direction) || !file.ReadS16(moveMin) || !file.ReadS16(moveMax) || !file.ReadU16(flag))
        return 0;
    paused = flag;
    if (!file.ReadF32(pauseLength) || !file.ReadF32(pauseTimer) || !file.ReadF32(speed)) return 0;
    // Cleared first so that a failed read leaves 0 and not the default of 1.
    pauseAtEnds = 0;
    flag = 0;
    if (!file.ReadU16(flag)) return 0;
    pauseAtEnds = flag;
    // A missing picture is accepted here, but for the listed types a picture that cannot take its
    // colour key fails the load.
    if (gfx != nullptr && imageId != -1 &&
        (type == TypeMovingHazard || type == TypeRollingHazard || type == TypePiston ||
         type == TypePatrolCreature) &&
        !gfx->SetColorKey(imageId, ColorKeyTopLeftPixel))
        return 0;
    return 1;
}
