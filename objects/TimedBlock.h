#pragma once

#include "actors/UsableActor.h"

// A solid block that stands for 6 seconds after each trigger and then
// vanishes; in its last second the room loop fires its links every frame.
class CTimedBlock : public CUsableActor {
public:
    static constexpr float kExpiringAfter = 5.0f;
    static constexpr float kShownFor = 6.0f;

    CTimedBlock();
    ~CTimedBlock() override;

    int Trigger(CActor* source) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    int IsExpiring() const { return expiring; }
    float GetTimer() const { return timer; }

private:
    int expiring = 0;
    float timer = 0.0f;
};
