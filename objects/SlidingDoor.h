#pragma once

#include "actors/UsableActor.h"

// A door that rises when a linked object fires it or an item is used on it,
// one pixel per frame at more than 10 frames a second, until 17 pixels are left.
class CSlidingDoor : public CUsableActor {
public:
    static constexpr int kOpenHeight = 17;

    CSlidingDoor();
    ~CSlidingDoor() override;

    int Trigger(CActor* source) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
    int Activate() override;
    int OnUsed() override;

    int IsSliding() const { return sliding; }
    int IsOpened() const { return opened; }

private:
    int Open();

    int opened = 0;
    int sliding = 0;
    float slideAccumulator = 0.0f;
};
