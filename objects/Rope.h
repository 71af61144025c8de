#pragma once

#include "actors/Actor.h"

// A rope the hero can hang on and climb; a trigger shows or hides it.
class CRope : public CActor {
public:
    CRope();
    ~CRope() override;
    // Turns the hidden flag over; never passes the trigger on.
    int Trigger(CActor* source) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
};
