#pragma once

#include "actors/Actor.h"

// A solid block the hero is pushed out of. Never drawn.
class CWall : public CActor {
public:
    CWall();
    ~CWall() override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
};
