#pragma once

#include "actors/ActorTypes.h"
#include "platform/Types.h"

// One step of a mover along its axis (1 horizontal, any other value
// vertical): toward the range end (direction 1), where its far edge stops at
// moveMax, or toward the range start, where its near edge stops at moveMin.
// The exact coordinate moves; the rectangle keeps its size and follows it,
// truncated. Answers true when the step reached an end.
inline bool StepAlongAxis(RECT& bounds, float& posX, float& posY, int axis, int direction, int moveMin, int moveMax,
                          float step) {
    const bool horizontal = axis == AxisHorizontal;
    const int size = horizontal ? bounds.right - bounds.left : bounds.bottom - bounds.top;
    float p = horizontal ? posX : posY;
    bool reached = false;
    if (direction == 1) {
        const float farEnd = static_cast<float>(moveMax - size);
        p += step;
        if (p >= farEnd) {
            p = farEnd;
            reached = true;
        }
    } else {
        p -= step;
        if (p <= static_cast<float>(moveMin)) {
            p = static_cast<float>(moveMin);
            reached = true;
        }
    }
    const int edge = static_cast<int>(p);
    if (horizontal) {
        posX = p;
        bounds.left = edge;
        bounds.right = edge + size;
    } else {
        posY = p;
        bounds.top = edge;
        bounds.bottom = edge + size;
    }
    return reached;
}
