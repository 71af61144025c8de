#pragma once

#include "objects/MovingHazard.h"

// A creature hanging on a thread from an anchor at moveMin, moved up and down
// by the moving-hazard motion, swinging its body and calling every 1.5
// seconds. Its contact drains energy per second.
class CHangingHazard : public CMovingHazard {
public:
    CHangingHazard();
    ~CHangingHazard() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

private:
    int swingFalling = 0;
    float swingPhase = 0.0f;
    float soundTimer = 0.0f;
};
