#pragma once

#include "actors/UsableActor.h"

// A door that opens for good when its item is used on it; the usable object's
// own drawing shows the open frame.
class CLockedDoor : public CUsableActor {
public:
    CLockedDoor();
    ~CLockedDoor() override;

    int OnUsed() override;
};
