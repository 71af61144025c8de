#pragma once

#include "actors/Actor.h"

// An area where the hero can climb. Never drawn; its meaning lies in the
// contact rules and the support check.
class CLadderZone : public CActor {
public:
    CLadderZone();
    ~CLadderZone() override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
};
