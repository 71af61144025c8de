#include "platform/Blit.h"

#include "platform/NearestScale.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MOPSEL_X86 1
#endif

namespace plat {

namespace {

bool Valid(const RECT& r) { return r.left < r.right && r.top < r.bottom; }

bool Inside(const RECT& r, int w, int h) { return r.left >= 0 && r.top >= 0 && r.right <= w && r.bottom <= h; }

// A keyed copy: every pixel tested, a vector of them at a time, with no
// branch on the pixels (sprite edges would mispredict). That measured
// faster than copying runs of opaque pixels found in advance; only the
// transparent margins are skipped (Surface16::OpaqueBounds). Each row's last vector overlaps the one before: it is
// loaded before any store of the row and stored last, so the overlapped
// pixels get the same value twice and no load waits on a partial store.
using KeyedRows = void (*)(uint16_t* out, int outPitch, const uint16_t* in, int inPitch, int n, int rows,
                           uint16_t key);

void KeyedRowsPlain(uint16_t* out, int outPitch, const uint16_t* in, int inPitch, int n, int rows, uint16_t key) {
    for (int y = 0; y < rows; ++y, out += outPitch, in += inPitch)
        for (int i = 0; i < n; ++i)
            if (in[i] != key) out[i] = in[i];
}

#if defined(MOPSEL_X86) && defined(__SSE2__)
inline __m128i Blend8(const uint16_t* d, const uint16_t* s, __m128i k) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const __m128i hit = _mm_cmpeq_epi16(sv, k);
    return _mm_or_si128(_mm_and_si128(hit, dv), _mm_andnot_si128(hit, sv));
}

inline void Store8(uint16_t* d, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(d), v); }

// One row of at least eight pixels.
inline void KeyedRow8(uint16_t* d, const uint16_t* s, int n, __m128i k) {
    const __m128i last = Blend8(d + n - 8, s + n - 8, k);
    for (int i = 0; i + 8 < n; i += 8) Store8(d + i, Blend8(d + i, s + i, k));
    Store8(d + n - 8, last);
}

void KeyedRowsSse2(uint16_t* out, int outPitch, const uint16_t* in, int inPitch, int n, int rows, uint16_t key) {
    if (n < 8) return KeyedRowsPlain(out, outPitch, in, inPitch, n, rows, key);
    const __m128i k = _mm_set1_epi16(static_cast<short>(key));
    for (int y = 0; y < rows; ++y, out += outPitch, in += inPitch) KeyedRow8(out, in, n, k);
}

__attribute__((target("avx2"))) inline __m256i Blend16(const uint16_t* d, const uint16_t* s, __m256i k) {
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
    const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
    return _mm256_blendv_epi8(sv, dv, _mm256_cmpeq_epi16(sv, k));
}

__attribute__((target("avx2"))) inline void Store16(uint16_t* d, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), v);
}

__attribute__((target("avx2"))) void KeyedRowsAvx2(uint16_t* out, int outPitch, const uint16_t* in, int inPitch,
                                                    int n, int rows, uint16_t key) {
    if (n < 16) return KeyedRowsSse2(out, outPitch, in, inPitch, n, rows, key);
    const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
    const __m128i k8 = _mm_set1_epi16(static_cast<short>(key));
    // Whole steps of sixteen, then the rest as the last sixteen or, when
    // eight will do, the last eight.
    const int full = n & ~15, rest = n - full;
    for (int y = 0; y < rows; ++y, out += outPitch, in += inPitch) {
        if (rest > 8) {
            const __m256i last = Blend16(out + n - 16, in + n - 16, k);
            for (int i = 0; i < full; i += 16) Store16(out + i, Blend16(out + i, in + i, k));
            Store16(out + n - 16, last);
        } else if (rest > 0) {
            const __m128i last = Blend8(out + n - 8, in + n - 8, k8);
            for (int i = 0; i < full; i += 16) Store16(out + i, Blend16(out + i, in + i, k));
            Store8(out + n - 8, last);
        } else {
            for (int i = 0; i < full; i += 16) Store16(out + i, Blend16(out + i, in + i, k));
        }
    }
}

// With 16-bit masks the key's pixels are simply not stored: no read of the
// target, and the row's end is a masked step rather than an overlap.
__attribute__((target("avx512f,avx512bw"))) void KeyedRowsAvx512(uint16_t* out, int outPitch, const uint16_t* in,
                                                                 int inPitch, int n, int rows, uint16_t key) {
    const __m512i k = _mm512_set1_epi16(static_cast<short>(key));
    const int full = n & ~31, rest = n - full;
    const __mmask32 tail = static_cast<__mmask32>((uint64_t{1} << rest) - 1);
    for (int y = 0; y < rows; ++y, out += outPitch, in += inPitch) {
        for (int i = 0; i < full; i += 32) {
            const __m512i v = _mm512_loadu_si512(in + i);
            _mm512_mask_storeu_epi16(out + i, _mm512_cmpneq_epi16_mask(v, k), v);
        }
        if (rest > 0) {
            const __m512i v = _mm512_maskz_loadu_epi16(tail, in + full);
            _mm512_mask_storeu_epi16(out + full, _mm512_mask_cmpneq_epi16_mask(tail, v, k), v);
        }
    }
}

KeyedRows RowsOf(KeyedWay way) {
    switch (way) {
        case KeyedWay::Avx512: return KeyedRowsAvx512;
        case KeyedWay::Avx2: return KeyedRowsAvx2;
        case KeyedWay::Sse2: return KeyedRowsSse2;
        case KeyedWay::Plain: break;
    }
    return KeyedRowsPlain;
}
#else
KeyedRows RowsOf(KeyedWay) { return KeyedRowsPlain; }
#endif

KeyedRows PickKeyedRows() {
    for (KeyedWay way : {KeyedWay::Avx512, KeyedWay::Avx2, KeyedWay::Sse2})
        if (MachineHas(way)) return RowsOf(way);
    return KeyedRowsPlain;
}

void KeyedCopy(uint16_t* out, int outPitch, const uint16_t* in, int inPitch, int n, int rows, uint16_t key) {
    static const KeyedRows pick = PickKeyedRows();
    pick(out, outPitch, in, inPitch, n, rows, key);
}

// Nearest pixel over the whole destination, so clipping never shifts it;
// the column map is made once per blit. A row that repeats the source row
// of the one before (an enlargement) copies that output row; keyed, it
// blends the stretched row again. Kept out of line: its scratch rows would
// make every 1:1 blit pay for a large stack frame.
__attribute__((noinline)) void Stretch(Surface16& dst, const RECT& d, const RECT& visible, const Surface16& src,
                                       const RECT& s, const uint16_t* key) {
    const int64_t sw = static_cast<int64_t>(s.right) - s.left, sh = static_cast<int64_t>(s.bottom) - s.top;
    const int64_t dw = static_cast<int64_t>(d.right) - d.left, dh = static_cast<int64_t>(d.bottom) - d.top;
    const int n = visible.right - visible.left;
    int stackColumns[1024];
    uint16_t stackRow[1024];
    std::vector<int> heapColumns;
    std::vector<uint16_t> heapRow;
    int* columns = stackColumns;
    uint16_t* stretched = stackRow;
    if (n > 1024) {
        heapColumns.resize(static_cast<size_t>(n));
        columns = heapColumns.data();
        if (key) {
            heapRow.resize(static_cast<size_t>(n));
            stretched = heapRow.data();
        }
    }
    NearestMap(s.left, sw, dw, static_cast<int64_t>(visible.left) - d.left, n, columns);
    const int pitch = dst.Pitch();
    const int64_t startRow = (static_cast<int64_t>(visible.top) - d.top) * sh;
    int64_t q = startRow / dh, r = startRow % dh;
    int64_t lastRow = -1;
    uint16_t* out = dst.Row(visible.top) + visible.left;
    for (int y = visible.top; y < visible.bottom; ++y, out += pitch) {
        const int64_t row = s.top + q;
        if (key) {
            if (row != lastRow) GatherRow(stretched, src.Row(static_cast<int>(row)), columns, n);
            KeyedCopy(out, pitch, stretched, 0, n, 1, *key);
        } else if (row == lastRow) {
            std::memcpy(out, out - pitch, static_cast<size_t>(n) * sizeof(uint16_t));
        } else {
            GatherRow(out, src.Row(static_cast<int>(row)), columns, n);
        }
        lastRow = row;
        r += sh;
        while (r >= dh) {
            r -= dh;
            ++q;
        }
    }
}

}  // namespace

namespace {

// The visible part of the destination, or false.
inline bool Visible(const Surface16& dst, const RECT& d, const Surface16& src, const RECT& s, RECT* v) {
    if (!Valid(s) || !Inside(s, src.Width(), src.Height()) || !Valid(d)) return false;
    *v = RECT{std::max(d.left, 0), std::max(d.top, 0), std::min(d.right, dst.Width()), std::min(d.bottom, dst.Height())};
    return Valid(*v);
}

}  // namespace

bool BltTarget(const Surface16& dst, const RECT* dstRect, const Surface16& src, const RECT* srcRect, RECT* visible) {
    return Visible(dst, dstRect ? *dstRect : dst.Bounds(), src, srcRect ? *srcRect : src.Bounds(), visible);
}

bool Blt(Surface16& dst, const RECT* dstRect, const Surface16& src, const RECT* srcRect, const uint16_t* key,
         const RECT* clip) {
    const RECT s = srcRect ? *srcRect : src.Bounds();
    const RECT d = dstRect ? *dstRect : dst.Bounds();
    RECT v;
    if (!Visible(dst, d, src, s, &v)) return false;
    if (clip) {
        v = RECT{std::max(v.left, clip->left), std::max(v.top, clip->top), std::min(v.right, clip->right),
                 std::min(v.bottom, clip->bottom)};
        if (!Valid(v)) return false;
    }

    if (static_cast<int64_t>(s.right) - s.left != static_cast<int64_t>(d.right) - d.left ||
        static_cast<int64_t>(s.bottom) - s.top != static_cast<int64_t>(d.bottom) - d.top) {
        Stretch(dst, d, v, src, s, key);
        return true;
    }
    if (key) {
        // Only the part of the picture that has opaque pixels, in target
        // coordinates.
        const RECT& b = src.OpaqueBounds(*key);
        const int64_t dx = static_cast<int64_t>(d.left) - s.left, dy = static_cast<int64_t>(d.top) - s.top;
        const int64_t left = std::max<int64_t>(v.left, b.left + dx), top = std::max<int64_t>(v.top, b.top + dy);
        const int64_t right = std::min<int64_t>(v.right, b.right + dx), bottom = std::min<int64_t>(v.bottom, b.bottom + dy);
        if (left < right && top < bottom)
            KeyedCopy(dst.Row(static_cast<int>(top)) + left, dst.Pitch(), src.Row(static_cast<int>(top - dy)) + (left - dx),
                      src.Pitch(), static_cast<int>(right - left), static_cast<int>(bottom - top), *key);
        return true;
    }
    const int n = v.right - v.left, rows = v.bottom - v.top;
    uint16_t* const out = dst.Row(v.top) + v.left;
    const uint16_t* const in = src.Row(s.top + (v.top - d.top)) + s.left + (v.left - d.left);
    if (n == src.Width() && n == dst.Width()) {
        // Whole rows on both sides: one block.
        std::memcpy(out, in, static_cast<size_t>(n) * rows * sizeof(uint16_t));
    } else {
        for (int y = 0; y < rows; ++y)
            std::memcpy(out + static_cast<ptrdiff_t>(y) * dst.Pitch(), in + static_cast<ptrdiff_t>(y) * src.Pitch(),
                        static_cast<size_t>(n) * sizeof(uint16_t));
    }
    return true;
}

bool MachineHas(KeyedWay way) {
#if defined(MOPSEL_X86) && defined(__SSE2__)
    __builtin_cpu_init();
    switch (way) {
        case KeyedWay::Avx512: return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512f");
        case KeyedWay::Avx2: return __builtin_cpu_supports("avx2");
        case KeyedWay::Sse2:
        case KeyedWay::Plain: return true;
    }
    return false;
#else
    return way == KeyedWay::Plain;
#endif
}

void KeyedRowsBy(KeyedWay way, uint16_t* out, int outPitch, const uint16_t* in, int inPitch, int n, int rows,
                 uint16_t key) {
    if (MachineHas(way)) RowsOf(way)(out, outPitch, in, inPitch, n, rows, key);
}

}  // namespace plat
