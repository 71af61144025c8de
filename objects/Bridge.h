#pragma once

#include "actors/UsableActor.h"

// The level-1 gap where "MetalBridge" is laid: invisible until then, a
// surface the hero walks on afterwards.
class CBridge : public CUsableActor {
public:
    static constexpr RECT kSpot{272, 412, 289, 429};
    static constexpr RECT kPlaced{191, 438, 268, 446};

    CBridge();
    ~CBridge() override;

    int Trigger(CActor* source) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    // The placed flag follows the usable-object record, so a saved bridge stays laid.
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
    int Activate() override;

    int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd);
    int IsPlaced() const { return placed; }

private:
    int LoadPicture(CGraphicsEngine& gfx);
    int LoadSound(CSoundEngine& snd);

    int placed = 0;
};
