#include "objects/LockedDoor.h"

CLockedDoor::CLockedDoor() { type = TypeLockedDoor; }

CLockedDoor::~CLockedDoor() = default;

// Open for good, one-shot or not.
int CLockedDoor::OnUsed() {
    active = 0;
    playSound = 1;
    return 0;
}
