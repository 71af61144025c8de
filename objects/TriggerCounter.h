#pragma once

#include "actors/UsableActor.h"

// The level-1 lamp board: one lamp lights per trigger received, and the
// sixth trigger fires the board's own link.
class CTriggerCounter : public CUsableActor {
public:
    static constexpr int kFiringCount = 6;

    CTriggerCounter();
    ~CTriggerCounter() override;

    int Trigger(CActor* source) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    // The count follows the usable-object record, so a saved board keeps its lamps.
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    // Link, picture and place on level 1; 0 when one of them cannot be had.
    int Setup(CGraphicsEngine& gfx);
    int GetCount() const { return count; }

private:
    int LoadPicture(CGraphicsEngine& gfx);

    int count = 0;
};
