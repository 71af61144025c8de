#pragma once

#include "actors/Actor.h"

// A ledge that crumbles 0.4 seconds after the hero first stands on it, shows
// its crumbling cells and is gone for good.
class CCrumblingPlatform : public CActor {
public:
    static constexpr int kCellWidth = 34;
    static constexpr int kCellHeight = 17;
    static constexpr float kDelay = 0.4f;

    CCrumblingPlatform();
    ~CCrumblingPlatform() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    // Only the hero on its top starts it.
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    int IsFinished() const { return finished; }
    int IsTriggered() const { return triggered; }
    float GetCrumbleFrame() const { return crumbleFrame; }

private:
    float crumbleDelay = kDelay;
    int triggered = 0;
    int finished = 0;
    float crumbleFrame = 0.0f;
};
