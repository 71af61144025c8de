#pragma once

#include "objects/Rope.h"

// A rope picture without a contact rule, shown or hidden by triggers.
class CRopeVariant : public CRope {
public:
    CRopeVariant();
    ~CRopeVariant() override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
};
