#pragma once

#include "actors/UsableActor.h"

// An object an item is used on: the left half of its picture until then, the
// right half afterwards.
class CTwoStateObject : public CUsableActor {
public:
    CTwoStateObject();
    ~CTwoStateObject() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
    int Activate() override;

    const RECT& GetSourceRect() const { return sourceRect; }

private:
    RECT sourceRect{};
};
