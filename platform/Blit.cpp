#include "platform/Blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {

namespace {

bool Valid(const RECT& r) { return r.left < r.right && r.top < r.bottom; }

bool Inside(const RECT& r, int w, int h) { return r.left >= 0 && r.top >= 0 && r.right <= w && r.bottom <= h; }

// The hot path of every sprite: a keyed row copy, eight pixels a step.
void KeyedRow(uint16_t* d, const uint16_t* s, int n, uint16_t key) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i k = _mm_set1_epi16(static_cast<short>(key));
    for (; i + 8 <= n; i += 8) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i hit = _mm_cmpeq_epi16(sv, k);
        if (_mm_movemask_epi8(hit) == 0xFFFF) continue;
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i mix = _mm_or_si128(_mm_and_si128(hit, dv), _mm_andnot_si128(hit, sv));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), mix);
    }
#endif
    for (; i < n; ++i)
        if (s[i] != key) d[i] = s[i];
}

}  // namespace

bool Blt(Surface16& dst, const RECT* dstRect, const Surface16& src, const RECT* srcRect, const uint16_t* key) {
    const RECT s = srcRect ? *srcRect : src.Bounds();
    const RECT d = dstRect ? *dstRect : dst.Bounds();
    if (!Valid(s) || !Inside(s, src.Width(), src.Height()) || !Valid(d)) return false;

    // Visible part of the destination.
    const int vl = std::max(d.left, 0), vt = std::max(d.top, 0);
    const int vr = std::min(d.right, dst.Width()), vb = std::min(d.bottom, dst.Height());
    if (vl >= vr || vt >= vb) return false;

    const int64_t sw = static_cast<int64_t>(s.right) - s.left, sh = static_cast<int64_t>(s.bottom) - s.top;
    const int64_t dw = static_cast<int64_t>(d.right) - d.left, dh = static_cast<int64_t>(d.bottom) - d.top;
    const int n = vr - vl;

    if (sw == dw && sh == dh) {
        const int sx = s.left + (vl - d.left);
        if (!key && sx == 0 && n == src.Width() && n == dst.Width()) {
            // Whole rows on both sides: one block.
            std::memcpy(dst.Row(vt), src.Row(s.top + (vt - d.top)), static_cast<size_t>(n) * (vb - vt) * sizeof(uint16_t));
            return true;
        }
        for (int y = vt; y < vb; ++y) {
            const uint16_t* in = src.Row(s.top + (y - d.top)) + sx;
            uint16_t* out = dst.Row(y) + vl;
            if (key)
                KeyedRow(out, in, n, *key);
            else
                std::memcpy(out, in, static_cast<size_t>(n) * sizeof(uint16_t));
        }
        return true;
    }

    // Nearest pixel over the whole destination, so clipping never shifts
    // it: source offset floor(i * sw / dw), stepped without dividing.
    int stackColumns[1024];
    std::vector<int> heapColumns;
    int* columns = stackColumns;
    if (n > 1024) {
        heapColumns.resize(static_cast<size_t>(n));
        columns = heapColumns.data();
    }
    {
        const int64_t start = (static_cast<int64_t>(vl) - d.left) * sw;
        int64_t q = start / dw, r = start % dw;
        for (int i = 0; i < n; ++i) {
            columns[i] = static_cast<int>(s.left + q);
            r += sw;
            while (r >= dw) {
                r -= dw;
                ++q;
            }
        }
    }
    const int64_t startRow = (static_cast<int64_t>(vt) - d.top) * sh;
    int64_t q = startRow / dh, r = startRow % dh;
    for (int y = vt; y < vb; ++y) {
        const uint16_t* in = src.Row(static_cast<int>(s.top + q));
        uint16_t* out = dst.Row(y) + vl;
        if (key) {
            const uint16_t k = *key;
            for (int i = 0; i < n; ++i) {
                const uint16_t v = in[columns[i]];
                out[i] = (v != k) ? v : out[i];  // no branch to mispredict on sprite edges
            }
        } else {
            for (int i = 0; i < n; ++i) out[i] = in[columns[i]];
        }
        r += sh;
        while (r >= dh) {
            r -= dh;
            ++q;
        }
    }
    return true;
}

}  // namespace plat
