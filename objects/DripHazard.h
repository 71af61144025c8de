#pragma once

#include "objects/MovingHazard.h"

// A drop falling from moveMin to the floor line moveMax, waiting there unseen,
// splashing and rising back to fall again. It hurts once per drop.
class CDripHazard : public CMovingHazard {
public:
    CDripHazard();
    ~CDripHazard() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    // damageRate once; the drop then counts as landed.
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    int IsSplashing() const { return splashing; }

private:
    int splashing = 0;
    int splashFalling = 0;
    float splashPhase = 0.0f;
};
