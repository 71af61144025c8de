#include "graphics/BackBufferRows.h"

#include <algorithm>

namespace {
// Copies no row holds any more are dropped once there are this many.
constexpr size_t kMaxCopies = 64;
}  // namespace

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
    held.assign(static_cast<size_t>(std::max(height, 0)), -1);
    changed.assign(held.size(), 1);
    copies.clear();
}

int CBackBufferRows::Index(const Copy& copy) {
    for (size_t i = 0; i < copies.size(); ++i)
        if (copies[i] == copy) return static_cast<int>(i);
    if (copies.size() >= kMaxCopies) {
        std::vector<int> moved(copies.size(), -1);
        std::vector<Copy> kept;
        for (int& index : held) {
            if (index < 0) continue;
            int& to = moved[static_cast<size_t>(index)];
            if (to < 0) {
                to = static_cast<int>(kept.size());
                kept.push_back(copies[static_cast<size_t>(index)]);
            }
            index = to;
        }
        copies = std::move(kept);
    }
    copies.push_back(copy);
    return static_cast<int>(copies.size()) - 1;
}

const std::vector<plat::RowBand>& CBackBufferRows::Cover(const Copy& copy, int top, int bottom) {
    bands.clear();
    top = std::max(top, 0);
    bottom = std::min(bottom, height);
    if (top >= bottom) return bands;
    const int index = Index(copy);
    for (int y = top; y < bottom; ++y) {
        int& row = held[static_cast<size_t>(y)];
        if (row == index) continue;
        row = index;
        changed[static_cast<size_t>(y)] = 1;
        if (!bands.empty() && bands.back().bottom == y)
            bands.back().bottom = y + 1;
        else
            bands.push_back(plat::RowBand{y, y + 1});
    }
    return bands;
}

void CBackBufferRows::Touch(int top, int bottom) {
    top = std::max(top, 0);
    bottom = std::min(bottom, height);
    for (int y = top; y < bottom; ++y) {
        held[static_cast<size_t>(y)] = -1;
        changed[static_cast<size_t>(y)] = 1;
    }
}

const std::vector<plat::RowBand>& CBackBufferRows::TakeChanged() {
    bands.clear();
    for (int y = 0; y < height; ++y) {
        uint8_t& row = changed[static_cast<size_t>(y)];
        if (!row) continue;
        row = 0;
        if (!bands.empty() && bands.back().bottom == y)
            bands.back().bottom = y + 1;
        else
            bands.push_back(plat::RowBand{y, y + 1});
    }
    return bands;
}
