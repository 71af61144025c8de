#pragma once

#include <cstdint>

// Nearest-pixel scaling, shared by the stretched blit and the scaled present.
namespace plat {

// The source offsets of n consecutive output positions, first..first+n-1, of
// a scale from srcLen to dstLen: srcStart + floor(i * srcLen / dstLen),
// stepped without dividing. Lengths must be positive.
inline void NearestMap(int64_t srcStart, int64_t srcLen, int64_t dstLen, int64_t first, int n, int* out) {
    const int64_t start = first * srcLen;
    int64_t q = start / dstLen, r = start % dstLen;
    for (int i = 0; i < n; ++i) {
        out[i] = static_cast<int>(srcStart + q);
        r += srcLen;
        while (r >= dstLen) {
            r -= dstLen;
            ++q;
        }
    }
}

// One output row through a column map from NearestMap.
template <typename Pixel>
inline void GatherRow(Pixel* out, const Pixel* in, const int* columns, int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const Pixel a = in[columns[i]], b = in[columns[i + 1]], c = in[columns[i + 2]], d = in[columns[i + 3]];
        out[i] = a;
        out[i + 1] = b;
        out[i + 2] = c;
        out[i + 3] = d;
    }
    for (; i < n; ++i) out[i] = in[columns[i]];
}

}  // namespace plat
