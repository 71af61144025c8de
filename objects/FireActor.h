#pragma once

#include "objects/HazardActor.h"

// The fire of level 2: it burns with a flickering animation and a crackling
// loop and hurts in every frame of contact. Triggered, water pours onto it for
// four cycles, it hisses out and vanishes. Sound 1 is the fire loop, sound 2
// the water loop.
class CFireActor : public CHazardActor {
public:
    static constexpr int kCellWidth = 34;
    static constexpr int kFlameHeight = 54;
    static constexpr int kWaterHeight = 76;

    CFireActor();
    ~CFireActor() override;

    // Puts a burning fire out; answers 0 (the trigger goes no further).
    int Trigger(CActor* source) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    // damageRate once per frame of contact, not per second.
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    // Unless restoring, the fire picture and its two loops by their fixed
    // names; always the keys, the hiss and the water picture.
    virtual int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring);

    // The hiss is the fire's own; the level release frees it with the
    // record's two sounds.
    void ReleaseExtraSounds(CSoundEngine& snd) override;

    int IsWaterfallRunning() const { return waterfallRunning; }
    int GetCycleCount() const { return cycleCount; }
    int GetWaterfallImage() const { return waterfallImage; }
    int GetAfterfireSound() const { return afterfireSound; }
    const RECT& GetSourceRect() const { return sourceRect; }

private:
    int waterfallImage = -1;
    int afterfireSound = -1;
    int waterfallRunning = 0;
    int cycleCount = 0;
    int phaseFalling = 0;
    float phase = 0.0f;
    RECT sourceRect{};
};
