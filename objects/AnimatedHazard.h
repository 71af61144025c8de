#pragma once

#include "objects/HazardActor.h"

// A standing hazard with a three-cell animation loop and a positional sound
// loop, draining energy per second of contact.
class CAnimatedHazard : public CHazardActor {
public:
    CAnimatedHazard();
    ~CAnimatedHazard() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;

    int GetFrame() const { return frame; }

private:
    float frameTimer = 0.0f;
    int frame = 0;
};
