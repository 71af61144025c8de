#pragma once

#include "actors/Actor.h"

// The smallest concrete actor: CActor itself has no contact operation.
class PlainActor : public CActor {
public:
    explicit PlainActor(int code = TypeWall) { type = code; }
    PlainActor(int left, int top, int right, int bottom) : PlainActor() { SetRect(left, top, right, bottom); }
    void OnContact(CActor*, CFrameTimer*) override {}
};
