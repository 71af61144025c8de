/*
 * Draws a shot and its launcher from one picture, in one of three cell layouts picked by the
 * picture's name. CMovingHazard::Update moves the shot first, then the sounds are played and the
 * drawing follows from the state: in flight while not paused, the hit cells while paused with
 * reachedEnd set, and after that the launcher alone. OnContact enters the same paused state early.
 */
#include "objects/Cannon.h"

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "graphics/ImageSurface.h"
#include "platform/Files.h"
#include "sound/SoundEngine.h"

namespace {

// Takes the rectangles by value so that callers can pass brace lists and the bounds alike, though
// DrawImage wants addresses.
int Draw(CGraphicsEngine& gfx, int id, RECT src, RECT dst) { return gfx.DrawImage(id, &src, &dst, 1); }

}  // namespace

CCannon::CCannon() {
    type = TypeCannon;
    jumpBack = 1;
}

CCannon::~CCannon() = default;

void CCannon::OnContact(CActor* other, CFrameTimer* timer) {
    // The paused test lets one shot hurt the hero once: the first contact sets paused, and further
    // contacts are ignored until the shot flies again.
    if (other == nullptr || timer == nullptr || other->GetType() != TypeHero || paused) return;
    HurtHero(other, timer, damageRate);
    // A hit ends the shot as arriving at the target end does.
    paused = 1;
    reachedEnd = 1;
    // The wait starts from zero at the moment of the hit. The bounds stay put here, so the hit
    // cells appear where the hero was struck.
    pauseTimer = 0.0f;
    playSound2 = 1;
}

int CCannon::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CMovingHazard::Serialize(file, write, gfx, snd)) return 0;
    // The key is set only when reading with a graphics engine at hand, and a key that cannot be
    // set fails the whole load.
    if (!write && gfx != nullptr && !gfx->SetColorKey(imageId, ColorKeyTopLeftPixel)) return 0;
    return 1;
}

int CCannon::DrawFlight(CGraphicsEngine& gfx, float frameTime) {
    AdvancePingPong(flightPhase, flightFalling, 10.0f * frameTime, 3.0f);
    // The phase is cut to a cell number: 1.6 gives cell 1, columns 17 to 34.
    const int c = static_cast<int>(flightPhase);
    return Draw(gfx, imageId, {17 * c, 0, 17 * c + 17, 17}, bounds);
}

int CCannon::DrawHit(CGraphicsEngine& gfx, float frameTime, int first, float lastCell) {
    // Runs at 15 cells a second, so a lastCell of 4 lasts about 0.27 seconds. With first 51, a
    // timer of 2.5 shows cell 2, columns 85 to 102.
    hitTimer += 15.0f * frameTime;
    if (hitTimer > lastCell) {
        // The rest of the wait shows nothing.
        hitTimer = 0.0f;
        reachedEnd = 0;
        // Having nothing left to draw counts as success; 0 would make Update report a failed draw.
        return 1;
    }
    const int k = static_cast<int>(hitTimer);
    return Draw(gfx, imageId, {first + 17 * k, 0, first + 17 + 17 * k, 17}, bounds);
}

int CCannon::DrawGun(CGraphicsEngine& gfx, float frameTime) {
    if (!paused) {
        if (!DrawFlight(gfx, frameTime)) return 0;
    } else if (reachedEnd) {
        if (!DrawHit(gfx, frameTime, 51, 4.0f)) return 0;
    }
    // The flash lasts about 0.3 seconds after a restart. At rest flashTimer is 0, which picks the
    // first gun cell, columns 119 to 179; a timer of 2.4 picks 239 to 299.
    if (resumed) {
        flashTimer += 10.0f * frameTime;
        if (flashTimer > 3.0f) {
            flashTimer = 0.0f;
            resumed = 0;
        }
    }
    // The gun stands just beyond the high end, whatever the direction.
    const int f = static_cast<int>(flashTimer);
    return Draw(gfx, imageId, {119 + 60 * f, 0, 179 + 60 * f, 40},
                {moveMax, bounds.top - 12, moveMax + 60, bounds.top + 28});
}

int CCannon::DrawBall(CGraphicsEngine& gfx, float frameTime) {
    if (!paused) {
        if (!DrawFlight(gfx, frameTime)) return 0;
    } else if (reachedEnd) {
        if (!DrawHit(gfx, frameTime, 51, 5.0f)) return 0;
    }
    const int top = bounds.top;
    const int left = bounds.left;
    if (moveAxis == AxisHorizontal) {
        // The launcher stands at the end the shot starts from: moveMin for direction 1, moveMax
        // otherwise. Being drawn after the shot, it covers the shot where they overlap.
        if (direction == 1) return Draw(gfx, imageId, {162, 0, 179, 26}, {moveMin, top - 5, moveMin + 17, top + 21});
        return Draw(gfx, imageId, {179, 0, 196, 26}, {moveMax - 17, top - 5, moveMax, top + 21});
    }
    if (direction == 1) return Draw(gfx, imageId, {136, 0, 162, 26}, {left - 5, moveMin, left + 21, moveMin + 26});
    return Draw(gfx, imageId, {136, 0, 162, 26}, {left - 5, moveMax - 26, left + 21, moveMax});
}

int CCannon::DrawSmallShot(CGraphicsEngine& gfx, float frameTime) {
    if (!paused) {
        RECT cell{};
        // Only axis 2 turns the shot upright; the launcher below counts every
        // other axis than 1 as vertical.
        if (moveAxis == AxisVertical)
            cell = {15, 0, 22, 15};
        else if (direction == 1)
            cell = {0, 7, 15, 14};
        else
            cell = {0, 0, 15, 7};
        if (!Draw(gfx, imageId, cell, bounds)) return 0;
    } else if (reachedEnd) {
        if (!DrawHit(gfx, frameTime, 22, 4.0f)) return 0;
    }
    const int top = bounds.top;
    const int left = bounds.left;
    if (moveAxis == AxisHorizontal) {
        if (direction == 1) return Draw(gfx, imageId, {105, 0, 120, 17}, {moveMin, top - 5, moveMin + 17, top + 10});
        return Draw(gfx, imageId, {120, 0, 135, 17}, {moveMax - 17, top - 5, moveMax, top + 10});
    }
    if (direction == 1) return Draw(gfx, imageId, {88, 0, 105, 15}, {left - 5, moveMin, left + 10, moveMin + 15});
    return Draw(gfx, imageId, {88, 0, 105, 15}, {left - 5, moveMax - 15, left + 10, moveMax});
}

int CCannon::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    // Without a picture the cannon neither moves nor sounds.
    if (imageId == -1) return 0;
    const bool ball = plat::EqualsNoCase(imageName, "cannon_ball.bmp");
    const bool gun = plat::EqualsNoCase(imageName, "cannongun_ball.png");

    // With jumpBack the cannon never turns: at the target end it waits, then
    // is put back at the launch end with sound 1 requested.
    CMovingHazard::Update(gfx, snd, timer);

    // Played after the move, so a sound requested by this step starts in the same update.
    PlayRequest(snd, playSound, soundId, SoundOnceRewound);
    PlayRequest(snd, playSound2, sound2Id, SoundOnceRewound);

    const float frameTime = timer.GetFrameTime();
    int drawn = 0;
    if (gun)
        drawn = DrawGun(gfx, frameTime);
    else if (ball)
        drawn = DrawBall(gfx, frameTime);
    else
        drawn = DrawSmallShot(gfx, frameTime);
    return drawn ? 1 : 0;
}
