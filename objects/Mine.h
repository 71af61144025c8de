#pragma once

#include "objects/HazardActor.h"

// A mine that goes off at the first touch: it deals its damage once, plays a
// 16-cell explosion with a bang and is gone for good.
class CMine : public CHazardActor {
public:
    static constexpr int kBlastSize = 51;

    CMine();
    ~CMine() override;

    void ReleaseImages(CGraphicsEngine& gfx) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    // The explosion sheet and, with sound, the bang.
    int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd);

    int IsExploding() const { return exploding; }
    float GetExplosionProgress() const { return explosionProgress; }
    int GetExplosionSheet() const { return explosionSheet; }

private:
    int explosionSheet = -1;
    int exploding = 0;
    float explosionProgress = 0.0f;
};
