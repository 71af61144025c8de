#pragma once

#include <cstdint>
#include <vector>

#include "platform/Surface16.h"

namespace plat {

// Rows [top, bottom) of a frame.
struct RowBand {
    int top = 0;
    int bottom = 0;

    friend bool operator==(const RowBand&, const RowBand&) = default;
};

// Which rows of a frame differ from the frame shown before it, so a present
// converts and sends only those: most frames of a menu, and most rows of a
// room, are what the screen already shows.
//
// Each row shown is kept as a 64-bit hash of its pixels rather than as a
// copy: the frame was just drawn and is still in the caches, a copy would
// not be, and reading it cost more than the rest of an idle present. A
// changed row would go unnoticed only if its keyed 64-bit hash stayed the
// same.
class FrameDamage {
public:
    // Near runs of changed rows are sent as one (each band costs a call to
    // the window system); past this many bands, one band from the first
    // changed row to the last.
    static constexpr int kJoinGap = 8;
    static constexpr int kMaxBands = 8;

    // The bands of frame's rows that changed since the frame given last
    // (every row when nothing is known, or the size changed), and keeps
    // frame as what the screen shows.
    const std::vector<RowBand>& Update(const Surface16& frame);
    // Update, told that only the rows in maybe (top to bottom, apart) can
    // have changed since the same surface was given last: only those are
    // looked at. Another surface is looked at whole.
    const std::vector<RowBand>& Update(const Surface16& frame, const std::vector<RowBand>& maybe);
    // What the screen shows is no longer known (lost by the window system,
    // cleared, or never shown after all): the next Update gives every row.
    void Forget() { known = false; }
    bool Known() const { return known; }

    // The hash of n pixels of a row, keyed by position, so moved or swapped
    // pixels change it too. keys holds RowHashKeys(n) values.
    static uint64_t RowHash(const uint16_t* row, int n, const uint64_t* keys);
    // How many key values a row of n pixels needs.
    static int RowHashKeys(int n);

private:
    const std::vector<RowBand>& Update(const Surface16& frame, const std::vector<RowBand>* maybe);
    // Rows [top, bottom) looked at, what changed added to bands.
    void Look(const Surface16& frame, int top, int bottom);

    std::vector<uint64_t> hashes;
    std::vector<uint64_t> keys;
    int width = 0;
    int height = 0;
    bool known = false;
    uint64_t serial = 0;  // the surface given last
    std::vector<RowBand> bands;
};

}  // namespace plat
