#pragma once

#include "actors/Actor.h"

// Deadly water that drains into the pool below when triggered. No level
// record, set-up or save creates it; the contact rules call its contact for
// its type.
class CWaterfall : public CActor {
public:
    CWaterfall();
    ~CWaterfall() override;

    int Trigger(CActor* source) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    // Frame time x 1000 to the hero.
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring);

    int IsDraining() const { return draining; }
    float GetWaterLevel() const { return waterLevel; }

private:
    int cellFalling = 0;
    float cellTimer = 0.0f;
    int cell = 0;
    int streamFalling = 0;
    float streamTimer = 0.0f;
    int streamCell = 0;
    int draining = 0;
    float waterLevel = 0.0f;
    float drainTimer = 0.0f;
    int waterfallImage = -1;
};
