#include "objects/LadderZone.h"
#include "objects/Rope.h"
#include "objects/RopeVariant.h"
#include "objects/Wall.h"

// What the hero does with these lies in their types: the contact rules and
// the room loop look at GetType, so the classes themselves carry no logic.

CLadderZone::CLadderZone() {
    type = TypeLadderZone;
    moveAxis = AxisNone;
}
CLadderZone::~CLadderZone() = default;
void CLadderZone::OnContact(CActor*, CFrameTimer*) {}

CWall::CWall() { type = TypeWall; }
CWall::~CWall() = default;
void CWall::OnContact(CActor*, CFrameTimer*) {}

CRope::CRope() {
    type = TypeRope;
    moveAxis = AxisNone;
}
CRope::~CRope() = default;
void CRope::OnContact(CActor*, CFrameTimer*) {}

int CRope::Trigger(CActor*) {
    hidden = hidden ? 0 : 1;
    return 0;
}

CRopeVariant::CRopeVariant() { type = TypeRopeVariant; }
CRopeVariant::~CRopeVariant() = default;
void CRopeVariant::OnContact(CActor*, CFrameTimer*) {}

int CRopeVariant::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    return CActor::Serialize(file, write, gfx, snd) ? 1 : 0;
}
