#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/FrameDamage.h"
#include "platform/Surface16.h"
#include "platform/Types.h"

// What the engine knows of each row of the back buffer, so that a frame
// which redraws its room every time, while a few sprites moved on it, costs
// what moved:
// - the opaque copy (or fill) the row holds, and the columns drawn over it
//   since: drawing that copy there again restores only those columns;
// - what was drawn on the row since the last present, as a hash of every
//   draw in order: a row drawn exactly as it was the frame before shows
//   what it showed (each draw sets a pixel or leaves it, so the last draw
//   that sets a pixel decides it, however often the same draws repeat), and
//   the present is not told of it.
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
    // copy is about to draw on visible (inside the back buffer): the parts
    // of visible it must draw, top to bottom.
    const std::vector<RECT>& Cover(const Copy& copy, const RECT& visible);
    // Something else is drawn on visible; what decides its pixels is what.
    void Touch(const RECT& visible, uint64_t what);
    // The rows that may show something else than at the last call, top to
    // bottom; then the frame starts anew.
    const std::vector<plat::RowBand>& TakeChanged();
    // Nothing known: no row holds a copy, every row changed.
    void Forget();

    // What decides a copy's pixels, as a hash.
    static uint64_t HashOf(const Copy& copy);
    static uint64_t Mix(uint64_t h, uint64_t v);
    // A row's hash with one more draw (a hash from HashOf or Mix): cheap, as
    // it runs for every row of every draw, and not the same for two draws
    // the other way round.
    static uint64_t Then(uint64_t h, uint64_t what) {
        return (((h << 7) | (h >> 57)) ^ what) * 0x9E3779B97F4A7C15ull;
    }

private:
    struct Row {
        int holder = -1;  // an index in copies, or -1
        int holderLeft = 0, holderRight = 0;
        int dirtyLeft = 0, dirtyRight = 0;  // drawn over since, within the holder's columns
        uint64_t drawn = 0;                 // this frame's draws
        uint64_t shown = 0;                 // the last frame's (0: unknown)
        bool changed = false;
    };
    int Index(const Copy& copy);
    static void Widen(Row& row, int left, int right) {
        row.dirtyLeft = row.dirtyLeft < row.dirtyRight ? std::min(row.dirtyLeft, left) : left;
        row.dirtyRight = std::max(row.dirtyRight, right);
    }

    uint64_t serial = 0;  // the back buffer's
    uint64_t seenWrites = 0;
    int height = 0;
    std::vector<Row> rows;
    std::vector<Copy> copies;
    std::vector<RECT> parts;
    std::vector<plat::RowBand> bands;
};
