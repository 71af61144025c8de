#pragma once

#include "actors/UsableActor.h"

// A lever that fires its links when pulled: through its menu, or, without a
// menu, by the hero's touch or a pushed block. A menu-less lever that is not
// one-shot springs back when the hero steps off it.
class CLever : public CUsableActor {
public:
    CLever();
    ~CLever() override;

    int Trigger(CActor* source) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
    int Activate() override;

    int IsOn() const { return on; }
    const RECT& GetSourceRect() const { return sourceRect; }

private:
    int on = 0;
    RECT sourceRect{};
};
