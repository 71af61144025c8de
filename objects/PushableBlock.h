#pragma once

#include "actors/Actor.h"

// A plain solid block: the hero pushes it sideways, and the object physics
// keep it out of walls and solid actors, let it fall and have it press levers.
class CPushableBlock : public CActor {
public:
    CPushableBlock();
    ~CPushableBlock() override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
};
