#include "platform/FrameDamage.h"

#include <cstring>

namespace plat {

const std::vector<RowBand>& FrameDamage::Update(const Surface16& frame) {
    bands.clear();
    const int w = frame.Width(), h = frame.Height();
    const size_t rowBytes = static_cast<size_t>(w) * sizeof(uint16_t);
    if (w != width || h != height) {
        width = w;
        height = h;
        shown.assign(static_cast<size_t>(w) * h, 0);
        known = false;
    }
    // Rows are contiguous: one compare answers the usual case, nothing new.
    if (known && std::memcmp(shown.data(), frame.Row(0), rowBytes * h) == 0) return bands;
    for (int y = 0; y < h; ++y) {
        uint16_t* copy = shown.data() + static_cast<size_t>(y) * w;
        if (known && std::memcmp(copy, frame.Row(y), rowBytes) == 0) continue;
        std::memcpy(copy, frame.Row(y), rowBytes);
        if (!bands.empty() && y - bands.back().bottom < kJoinGap) {
            bands.back().bottom = y + 1;
        } else {
            bands.push_back(RowBand{y, y + 1});
        }
    }
    known = true;
    if (static_cast<int>(bands.size()) > kMaxBands) bands = {RowBand{bands.front().top, bands.back().bottom}};
    return bands;
}

}  // namespace plat
