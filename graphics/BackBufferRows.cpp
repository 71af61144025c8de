/*
 * Keeps one record per back buffer row, so that repeated opaque draws shrink to the columns that
 * were drawn over, and rows whose frame came out the same stay out of the present. Each draw is
 * bracketed by Before and After, with Cover or Touch between them to log it. TakeChanged closes
 * the frame: it compares each row's hash with the last frame's and starts the next one.
 */
#include "graphics/BackBufferRows.h"

#include <algorithm>

namespace {
// Copies no row holds any more are dropped once there are this many.
constexpr size_t kMaxCopies = 64;
// Where a frame's hash of a row starts; never 0, which means unknown.
constexpr uint64_t kFrameStart = 0x9E3779B97F4A7C15ull;
}  // namespace

uint64_t CBackBufferRows::Mix(uint64_t h, uint64_t v) {
    // The shifted copies of h make the order of the inputs count, so swapping two values gives
    // another hash.
    uint64_t z = h ^ (v + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return (z ^ (z >> 31)) | 1;
}

uint64_t CBackBufferRows::HashOf(const Copy& c) {
    uint64_t h = Mix(c.source, c.sourceWrites);
    for (const RECT& r : {c.from, c.to}) {
        // Going through uint32_t keeps a negative top from spreading its sign into left's half:
        // left 1, top -1 packs to 0x00000001FFFFFFFF.
        h = Mix(h, (static_cast<uint64_t>(static_cast<uint32_t>(r.left)) << 32) | static_cast<uint32_t>(r.top));
        h = Mix(h, (static_cast<uint64_t>(static_cast<uint32_t>(r.right)) << 32) | static_cast<uint32_t>(r.bottom));
    }
    return h;
}

// Must run before rows is indexed, since this is where it gets the surface's height. seenWrites
// moves only in After, so a write made outside the bracket shows up here as a different count.
void CBackBufferRows::Before(const plat::Surface16& back) {
    if (back.Serial() != serial || back.Height() != height) {
        serial = back.Serial();
        height = back.Height();
        Forget();
    } else if (back.Writes() != seenWrites) {
        Forget();
    }
}

void CBackBufferRows::Forget() {
    // A fresh Row has shown 0 while drawn starts nonzero, so the two differ and the next
    // TakeChanged sends the row.
    rows.assign(static_cast<size_t>(std::max(height, 0)), Row{});
    for (Row& row : rows) {
        row.drawn = kFrameStart;
        row.changed = true;
    }
    copies.clear();
}

int CBackBufferRows::Index(const Copy& copy) {
    for (size_t i = 0; i < copies.size(); ++i)
        if (copies[i] == copy) return static_cast<int>(i);
    // Renumbers the copies still held, in row order. If row 0 holds copy 9 and a later row copy 5,
    // they become 0 and 1, and the new copy gets 2. When all 64 are still held the list simply
    // grows.
    if (copies.size() >= kMaxCopies) {
        std::vector<int> moved(copies.size(), -1);
        std::vector<Copy> kept;
        for (Row& row : rows) {
            if (row.holder < 0) continue;
            int& to = moved[static_cast<size_t>(row.holder)];
            if (to < 0) {
                to = static_cast<int>(kept.size());
                kept.push_back(copies[static_cast<size_t>(row.holder)]);
            }
            row.holder = to;
        }
        copies = std::move(kept);
    }
    copies.push_back(copy);
    return static_cast<int>(copies.size()) - 1;
}

const std::vector<RECT>& CBackBufferRows::Cover(const Copy& copy, const RECT& visible) {
    parts.clear();
    const int top = std::max<int>(visible.top, 0), bottom = std::min<int>(visible.bottom, height);
    if (top >= bottom || visible.left >= visible.right) return parts;
    const int index = Index(copy);
    const uint64_t what = HashOf(copy);
    for (int y = top; y < bottom; ++y) {
        Row& row = rows[static_cast<size_t>(y)];
        // Hashed even when nothing needs drawing below, because the row still ends up as if the
        // whole copy had been drawn.
        row.drawn = Then(row.drawn, what);
        int left = visible.left, right = visible.right;
        // With visible 0..640 and dirty columns 100..132, only 100..132 is drawn again. An empty
        // dirty range (0, 0) leaves left >= right, and the row is skipped.
        if (row.holder == index) {
            // Only what was drawn over it since.
            left = std::max(left, row.dirtyLeft);
            right = std::min(right, row.dirtyRight);
            row.dirtyLeft = row.dirtyRight = 0;
            if (left >= right) continue;
        } else if (row.holder < 0 || (visible.left <= row.holderLeft && row.holderRight <= visible.right)) {
            row.holder = index;
            row.holderLeft = visible.left;
            row.holderRight = visible.right;
            row.dirtyLeft = row.dirtyRight = 0;
        } else {
            // Over part of the row's copy: drawn over that copy, which stays.
            Widen(row, left, right);
        }
        row.changed = true;
        // Rows 10 and 11 that both need columns 100..132 become one rectangle, {100, 10, 132, 12}.
        if (!parts.empty() && parts.back().bottom == y && parts.back().left == left && parts.back().right == right)
            parts.back().bottom = y + 1;
        else
            parts.push_back(RECT{left, y, right, y + 1});
    }
    return parts;
}

void CBackBufferRows::Touch(const RECT& visible, uint64_t what) {
    const int top = std::max<int>(visible.top, 0), bottom = std::min<int>(visible.bottom, height);
    if (visible.left >= visible.right) return;
    for (int y = top; y < bottom; ++y) {
        Row& row = rows[static_cast<size_t>(y)];
        row.drawn = Then(row.drawn, what);
        row.changed = true;
        // A row without a holder has no copy to restore, so its dirty columns need no record.
        if (row.holder >= 0) Widen(row, visible.left, visible.right);
    }
}

const std::vector<plat::RowBand>& CBackBufferRows::TakeChanged() {
    bands.clear();
    for (int y = 0; y < height; ++y) {
        Row& row = rows[static_cast<size_t>(y)];
        // A sprite redrawn in the same place sets changed, yet the hash matches shown and the row
        // is not sent.
        const bool send = row.changed && row.drawn != row.shown;
        row.shown = row.drawn;
        row.drawn = kFrameStart;
        row.changed = false;
        if (!send) continue;
        // Bottoms are exclusive: rows 3, 4 and 7 give the bands {3, 5} and {7, 8}.
        if (!bands.empty() && bands.back().bottom == y)
            bands.back().bottom = y + 1;
        else
            bands.push_back(plat::RowBand{y, y + 1});
    }
    return bands;
}
