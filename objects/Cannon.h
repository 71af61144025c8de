#pragma once

#include "objects/MovingHazard.h"

// A projectile fired again and again from a launcher: it flies from the
// launch end of its range to the target end, hurts the hero once per shot,
// waits and is put back at the launch end. The image name picks the look: a
// gun with a muzzle flash, a cannon with a large ball, or a small cannon.
class CCannon : public CMovingHazard {
public:
    CCannon();
    ~CCannon() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    // damageRate once per hit; a waiting cannon cannot hurt.
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    float GetHitTimer() const { return hitTimer; }
    float GetFlashTimer() const { return flashTimer; }

private:
    int DrawGun(CGraphicsEngine& gfx, float frameTime);
    int DrawBall(CGraphicsEngine& gfx, float frameTime);
    int DrawSmallShot(CGraphicsEngine& gfx, float frameTime);
    // The flight cells, 17 wide from x 0, while not paused.
    int DrawFlight(CGraphicsEngine& gfx, float frameTime);
    // The hit cells from x first while paused at the end; lastCell is the
    // highest cell shown.
    int DrawHit(CGraphicsEngine& gfx, float frameTime, int first, float lastCell);

    int flightFalling = 0;
    float flightPhase = 0.0f;
    float hitTimer = 0.0f;
    float flashTimer = 0.0f;
};
