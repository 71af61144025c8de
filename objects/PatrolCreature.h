#pragma once

#include "objects/MovingHazard.h"

// A creature walking back and forth with a three-cell walk, calling out every
// two seconds. Its contact drains energy per second.
class CPatrolCreature : public CMovingHazard {
public:
    static constexpr int kCellWidth = 34;
    // Where the cells facing moveMax start, for a horizontal walk.
    static constexpr int kTowardMaxCells = 238;

    CPatrolCreature();
    ~CPatrolCreature() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;

    float GetSoundTimer() const { return soundTimer; }

private:
    float soundTimer = 0.0f;
    int walkFalling = 0;
    float walkPhase = 0.0f;
};
