#pragma once

#include <string>
#include <vector>

#include "actors/UsableActor.h"

// The level-4 door blown up with "Dinamite": a half-second fuse, a 4 x 4
// explosion sheet played once, then the rubble.
class CDynamiteDoor : public CUsableActor {
public:
    static constexpr int kCellSize = 51;

    CDynamiteDoor();
    ~CDynamiteDoor() override;

    void ReleaseImages(CGraphicsEngine& gfx) override;
    int Trigger(CActor* source) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
    int Activate() override;
    int OnUsed() override;
    // fromSave 0: the level-4 defaults as well; always: the keys and the sheet.
    virtual int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int fromSave);
    // What a new door asks for ("Dinamite", spelled so).
    static std::vector<std::string> DefaultRequiredItems();

    int IsExploding() const { return exploding; }
    float GetExplosionTimer() const { return explosionTimer; }
    int GetExplosionImage() const { return explosionImage; }

private:
    int LoadSheet(CGraphicsEngine& gfx);

    int explosionImage = -1;
    int exploding = 0;
    float explosionTimer = 0.0f;
};
