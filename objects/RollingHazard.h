#pragma once

#include "objects/MovingHazard.h"

// A boulder rolling back and forth with an eight-cell roll and a rumbling
// loop. The contact pass pushes the hero out of it and crushes him against a
// wall; its own contact drains energy per second.
class CRollingHazard : public CMovingHazard {
public:
    CRollingHazard();
    ~CRollingHazard() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
};
