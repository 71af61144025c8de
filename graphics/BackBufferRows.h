#pragma once

#include <cstdint>
#include <vector>

#include "platform/FrameDamage.h"
#include "platform/Surface16.h"
#include "platform/Types.h"

// What the engine knows of each row of the back buffer: which opaque copy
// (or fill) it still holds exactly as drawn, so drawing that copy there again
// can leave the row alone; and whether it changed since the last present, so
// the present can leave the other rows alone. A frame redraws its room every
// time, while mostly a few sprites moved on it.
//
// It knows only what it is told: a write to the back buffer it was not told
// of (through the surface itself) makes it forget everything.
class CBackBufferRows {
public:
    // One opaque copy, by what decides its pixels.
    struct Copy {
        uint64_t source = 0;        // the source surface's serial (0: a fill)
        uint64_t sourceWrites = 0;  // its writes then (a fill: the value)
        RECT from{};
        RECT to{};
        static bool Same(const RECT& a, const RECT& b) {
            return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
        }
        friend bool operator==(const Copy& a, const Copy& b) {
            return a.source == b.source && a.sourceWrites == b.sourceWrites && Same(a.from, b.from) && Same(a.to, b.to);
        }
    };

    // Before drawing into back.
    void Before(const plat::Surface16& back);
    // After drawing into back: nothing was written that it was not told of.
    void After(const plat::Surface16& back) { seenWrites = back.Writes(); }
    // copy is about to draw on rows [top, bottom): the bands of them that do
    // not hold it already, for it to draw. Then all of them hold it.
    const std::vector<plat::RowBand>& Cover(const Copy& copy, int top, int bottom);
    // Something else was drawn on rows [top, bottom) (clipped to the buffer).
    void Touch(int top, int bottom);
    // The rows changed since the last call, top to bottom; then none.
    const std::vector<plat::RowBand>& TakeChanged();
    // Nothing known: no row holds a copy, every row changed.
    void Forget();

private:
    int Index(const Copy& copy);

    uint64_t serial = 0;  // the back buffer's
    uint64_t seenWrites = 0;
    int height = 0;
    std::vector<int> held;  // per row: an index in copies, or -1
    std::vector<uint8_t> changed;
    std::vector<Copy> copies;
    std::vector<plat::RowBand> bands;
};
