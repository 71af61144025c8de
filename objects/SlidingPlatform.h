#pragma once

#include "actors/UsableActor.h"

// A platform that, once fired by a link or used with an item, slides at 30
// pixels a second along its axis to the end of its range and stays there.
// Its sounds play at the volume of the hero's distance.
class CSlidingPlatform : public CUsableActor {
public:
    CSlidingPlatform();
    ~CSlidingPlatform() override;

    int Trigger(CActor* source) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
    int Activate() override;
    int OnUsed() override;

    int IsFinished() const { return finished; }
    int IsMoving() const { return moving; }

private:
    int Start();

    int finished = 0;
    int moving = 0;
    int32_t width = 0;
    int32_t height = 0;
    float speed = 30.0f;
};
