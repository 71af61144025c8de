#pragma once

#include "actors/Actor.h"

// A ledge that sinks at 20 pixels a second once the hero has stood on it for
// half a second, goes down to the end of its range and rises back to wait for
// the next visitor. It moves vertically whatever its axis says.
class CSinkingPlatform : public CActor {
public:
    static constexpr float kSpeed = 20.0f;
    static constexpr float kCountdown = 2.5f;

    CSinkingPlatform();
    ~CSinkingPlatform() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    // Every report of the hero takes its share off the countdown, so a frame
    // in which both the contact pass and the support check report him counts twice.
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    int IsSinking() const { return sinking; }
    int IsRising() const { return rising; }
    float GetCountdown() const { return sinkCountdown; }

private:
    int heroOn = 0;
    int sinking = 0;
    int rising = 0;
    float sinkCountdown = kCountdown;
};
