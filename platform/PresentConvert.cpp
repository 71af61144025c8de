/*
 * Turns RGB565 frame rows into 32-bit pixels, either scaled straight into an output buffer or at
 * frame size into an SDL streaming texture. Both ways go through ConvertRgb565Row, which uses an
 * AVX2 or SSE2 row for four known byte orders and a plain loop for other layouts. The layout comes
 * from the SDL format of the target, so format and layout must be kept together. ScaledConvert
 * keeps its column map and row buffer between calls, so two threads cannot share one object.
 */
#include "platform/PresentConvert.h"

#include "platform/Display.h"
#include "platform/NearestScale.h"

#include <SDL.h>

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace plat {

namespace {

void ScalarRow(const uint16_t* in, uint32_t* out, int n, const Pixel32Layout& layout) {
    for (int i = 0; i < n; ++i) out[i] = Pixel32FromRgb565(in[i], layout);
}

#if (defined(__x86_64__) || defined(__i386__)) && defined(__SSE2__) && SDL_BYTEORDER == SDL_LIL_ENDIAN
// Tells ConvertRgb565Row that VectorRowFor exists. The vector rows place channels by byte position
// in memory, and VectorRowFor's mapping from shifts to positions holds only on little-endian
// machines.
#define MOPSEL_CONVERT_VECTOR 1
// Each channel is widened by copying its top bits below it, in 16-bit
// lanes, then the bytes are paired and interleaved into pixels. R, G and B
// are the byte positions of the channels in memory. The screen is written
// with streaming stores where its rows allow (Stream): it is read next by
// the window system, not by us, and a frame of it is larger than the
// caches, so fetching its old contents first would only cost time.
template <int R, int G, int B, bool Stream>
void RowSse2(const uint16_t* in, uint32_t* out, int n, const Pixel32Layout& layout) {
    // The positions 0 to 3 add up to 6, so this is the one left over: 2, 1, 0 leave 3.
    constexpr int A = 6 - R - G - B;
    const __m128i m5 = _mm_set1_epi16(0xF8), m6 = _mm_set1_epi16(0xFC), ff = _mm_set1_epi16(0xFF);
    // A streaming store faults on an address that is not 16-byte aligned. Each step writes 32
    // bytes, so testing the row's start settles it for the whole loop.
    const bool aligned = Stream && (reinterpret_cast<uintptr_t>(out) & 15) == 0;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        // The shifts bring each channel to the top of the low byte and the masks drop its
        // neighbours. For v = 0x8000, r is 0x80 and widens to 0x80 | 0x04 = 0x84; a full 0xF8
        // becomes 0xFF.
        const __m128i r = _mm_and_si128(_mm_srli_epi16(v, 8), m5);
        const __m128i g = _mm_and_si128(_mm_srli_epi16(v, 3), m6);
        const __m128i b = _mm_and_si128(_mm_slli_epi16(v, 3), m5);
        __m128i bytes[4];
        bytes[R] = _mm_or_si128(r, _mm_srli_epi16(r, 5));
        bytes[G] = _mm_or_si128(g, _mm_srli_epi16(g, 6));
        bytes[B] = _mm_or_si128(b, _mm_srli_epi16(b, 5));
        bytes[A] = ff;
        // A lane of low holds a pixel's memory bytes 0 and 1, the same lane of high its bytes 2
        // and 3. Unpacking alternates the two into whole pixels, 0 to 3 and then 4 to 7.
        const __m128i low = _mm_or_si128(bytes[0], _mm_slli_epi16(bytes[1], 8));
        const __m128i high = _mm_or_si128(bytes[2], _mm_slli_epi16(bytes[3], 8));
        __m128i* to = reinterpret_cast<__m128i*>(out + i);
        if (aligned) {
            _mm_stream_si128(to, _mm_unpacklo_epi16(low, high));
            _mm_stream_si128(to + 1, _mm_unpackhi_epi16(low, high));
        } else {
            _mm_storeu_si128(to, _mm_unpacklo_epi16(low, high));
            _mm_storeu_si128(to + 1, _mm_unpackhi_epi16(low, high));
        }
    }
    ScalarRow(in + i, out + i, n - i, layout);
}

// The same, sixteen pixels a step.
template <int R, int G, int B, bool Stream>
__attribute__((target("avx2"))) void RowAvx2(const uint16_t* in, uint32_t* out, int n, const Pixel32Layout& layout) {
    constexpr int A = 6 - R - G - B;
    const __m256i m5 = _mm256_set1_epi16(0xF8), m6 = _mm256_set1_epi16(0xFC), ff = _mm256_set1_epi16(0xFF);
    const bool aligned = Stream && (reinterpret_cast<uintptr_t>(out) & 31) == 0;
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        const __m256i r = _mm256_and_si256(_mm256_srli_epi16(v, 8), m5);
        const __m256i g = _mm256_and_si256(_mm256_srli_epi16(v, 3), m6);
        const __m256i b = _mm256_and_si256(_mm256_slli_epi16(v, 3), m5);
        __m256i bytes[4];
        bytes[R] = _mm256_or_si256(r, _mm256_srli_epi16(r, 5));
        bytes[G] = _mm256_or_si256(g, _mm256_srli_epi16(g, 6));
        bytes[B] = _mm256_or_si256(b, _mm256_srli_epi16(b, 5));
        bytes[A] = ff;
        const __m256i low = _mm256_or_si256(bytes[0], _mm256_slli_epi16(bytes[1], 8));
        const __m256i high = _mm256_or_si256(bytes[2], _mm256_slli_epi16(bytes[3], 8));
        // Unpacking works within 128-bit halves: pixels 0-3 and 8-11, then 4-7 and 12-15.
        const __m256i a = _mm256_unpacklo_epi16(low, high), c = _mm256_unpackhi_epi16(low, high);
        // 0x20 joins the lower halves of a and c into pixels 0-7, 0x31 the upper halves into 8-15.
        // Stored without this, pixels 8-11 would land where 4-7 belong.
        const __m256i first = _mm256_permute2x128_si256(a, c, 0x20), second = _mm256_permute2x128_si256(a, c, 0x31);
        __m256i* to = reinterpret_cast<__m256i*>(out + i);
        if (aligned) {
            _mm256_stream_si256(to, first);
            _mm256_stream_si256(to + 1, second);
        } else {
            _mm256_storeu_si256(to, first);
            _mm256_storeu_si256(to + 1, second);
        }
    }
    // Up to 15 pixels remain: of 31, the loop took 16, RowSse2 takes 8 and ScalarRow the last 7.
    RowSse2<R, G, B, Stream>(in + i, out + i, n - i, layout);
}

using RowFunction = void (*)(const uint16_t*, uint32_t*, int, const Pixel32Layout&);

// Chooses by the processor at run time. RowAvx2 alone is compiled for AVX2, so the same program
// also runs on a machine without it and gets RowSse2 there.
template <int R, int G, int B>
RowFunction Pick(bool stream) {
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return stream ? RowAvx2<R, G, B, true> : RowAvx2<R, G, B, false>;
    return stream ? RowSse2<R, G, B, true> : RowSse2<R, G, B, false>;
}

// The vector rows for the byte orders of SDL's 32-bit formats.
RowFunction VectorRowFor(const Pixel32Layout& l, RowStore store) {
    struct Rows {
        RowFunction rgb, bgr, argb, abgr;
    };
    auto pick = [](bool stream) {
        // On a little-endian machine a channel's byte position is its shift divided by 8: shifts
        // 8, 16, 24 become 1, 2, 3. The order must match the fields of Rows.
        return Rows{Pick<2, 1, 0>(stream), Pick<0, 1, 2>(stream), Pick<3, 2, 1>(stream), Pick<1, 2, 3>(stream)};
    };
    // Both tables are filled on the first call and kept, so later rows cost a few comparisons and
    // no processor check.
    static const Rows streamed = pick(true), cached = pick(false);
    const Rows& rows = store == RowStore::Streaming ? streamed : cached;
    if (l.redShift == 16 && l.greenShift == 8 && l.blueShift == 0) return rows.rgb;
    if (l.redShift == 0 && l.greenShift == 8 && l.blueShift == 16) return rows.bgr;
    if (l.redShift == 24 && l.greenShift == 16 && l.blueShift == 8) return rows.argb;
    if (l.redShift == 8 && l.greenShift == 16 && l.blueShift == 24) return rows.abgr;
    return nullptr;
}
#endif

}  // namespace

void ConvertRgb565Row(const uint16_t* in, uint32_t* out, int n, const Pixel32Layout& layout, RowStore store) {
#if defined(MOPSEL_CONVERT_VECTOR)
    if (const RowFunction row = VectorRowFor(layout, store)) {
        row(in, out, n, layout);
        if (store == RowStore::Streaming) _mm_sfence();  // streamed stores are seen before the screen is used
        return;
    }
#else
    (void)store;
#endif
    ScalarRow(in, out, n, layout);
}

RowBand ScaledConvert::Convert(const Surface16& frame, RowBand band, void* pixels, int pitchBytes, const RECT& box,
                               const Pixel32Layout& layout) {
    const int64_t w = frame.Width(), h = frame.Height();
    const int64_t boxW = static_cast<int64_t>(box.right) - box.left, boxH = static_cast<int64_t>(box.bottom) - box.top;
    if (boxW <= 0 || boxH <= 0 || band.top >= band.bottom) return RowBand{};
    // Output row r (from the box's top) shows frame row floor(r * h / boxH):
    // the band's rows are shown by rows ceil(top * boxH / h) onwards.
    const int first = static_cast<int>((band.top * boxH + h - 1) / h);
    // With 480 frame rows in a box 1080 high, the band 10 to 11 gives first 23 and last 25: output
    // rows 23 and 24 both show frame row 10. In a box smaller than the frame, first can equal
    // last, and nothing is written.
    const int last = static_cast<int>((band.bottom * boxH + h - 1) / h);
    const bool sameWidth = boxW == w;
    // The map's and the row's sizes say which scale they were made for.
    if (!sameWidth && (columns.size() != static_cast<size_t>(boxW) || row.size() != static_cast<size_t>(w))) {
        columns.resize(static_cast<size_t>(boxW));
        NearestMap(0, w, boxW, 0, static_cast<int>(boxW), columns.data());
        row.resize(static_cast<size_t>(w));
    }
    const size_t outBytes = static_cast<size_t>(boxW) * sizeof(uint32_t);
    auto* out = static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(box.top + first) * pitchBytes +
                static_cast<ptrdiff_t>(box.left) * sizeof(uint32_t);
    int64_t shownRow = -1;
    for (int r = first; r < last; ++r, out += pitchBytes) {
        const int64_t y = r * h / boxH;
        auto* to = reinterpret_cast<uint32_t*>(out);
        // Output rows that repeat a frame row follow one another, so the row above already holds
        // these pixels. shownRow starts at -1, so the first row is converted and nothing above the
        // band is read.
        if (y == shownRow) {
            std::memcpy(to, out - pitchBytes, outBytes);
        } else if (sameWidth) {
            ConvertRgb565Row(frame.Row(static_cast<int>(y)), to, static_cast<int>(w), layout);
        } else {
            // Stored through the caches because GatherRow reads this row back at once to pick the
            // output columns.
            ConvertRgb565Row(frame.Row(static_cast<int>(y)), row.data(), static_cast<int>(w), layout, RowStore::Cached);
            GatherRow(to, row.data(), columns.data(), static_cast<int>(boxW));
        }
        shownRow = y;
    }
    return RowBand{box.top + first, box.top + last};
}

std::optional<Pixel32Layout> LayoutOfSdlFormat(uint32_t format) {
    // SDL counts 24 bits for formats with an unused fourth byte, such as RGB888, and 32 for those
    // with alpha. The next test drops the formats that pack 24 bits into three bytes.
    if (SDL_BITSPERPIXEL(format) != 24 && SDL_BITSPERPIXEL(format) != 32) return std::nullopt;
    if (SDL_BYTESPERPIXEL(format) != 4 || SDL_PIXELTYPE(format) != SDL_PIXELTYPE_PACKED32) return std::nullopt;
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (!SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a)) return std::nullopt;
    // Accepts only a full byte on a byte boundary: 0x00FF0000 gives 16. The 10-bit red of
    // ARGB2101010, mask 0x3FF00000, gives -1, and the format is refused.
    auto shiftOf = [](Uint32 mask) {
        for (int shift = 0; shift <= 24; shift += 8)
            if (mask == (0xFFu << shift)) return shift;
        return -1;
    };
    const Pixel32Layout layout{shiftOf(r), shiftOf(g), shiftOf(b)};
    if (layout.redShift < 0 || layout.greenShift < 0 || layout.blueShift < 0) return std::nullopt;
    return layout;
}

SDL_Texture* CreateFrameTexture(SDL_Renderer* renderer, SDL_Window* window, int width, int height,
                                Pixel32Layout* layout) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return nullptr;
    auto takes = [&](uint32_t format) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (info.texture_formats[i] == format) return true;
        return false;
    };
    uint32_t format = SDL_PIXELFORMAT_UNKNOWN;
    const uint32_t own = window ? SDL_GetWindowPixelFormat(window) : static_cast<uint32_t>(SDL_PIXELFORMAT_UNKNOWN);
    if (LayoutOfSdlFormat(own) && takes(own)) {
        format = own;
    } else {
        for (Uint32 i = 0; i < info.num_texture_formats && format == SDL_PIXELFORMAT_UNKNOWN; ++i)
            if (LayoutOfSdlFormat(info.texture_formats[i])) format = info.texture_formats[i];
    }
    // Last resort when the renderer lists no fitting format; SDL then does its own conversion.
    // Whichever branch ran, format now has a layout, so the optional dereferenced below holds a
    // value.
    if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_RGB888;
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture == nullptr) return nullptr;
    // The frame is opaque: never blend it (an alpha format would otherwise).
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    *layout = *LayoutOfSdlFormat(format);
    return texture;
}

bool UploadFrameRows(SDL_Texture* texture, const Pixel32Layout& layout, const Surface16& frame, RowBand band) {
    // Only the band is locked, so pixels already points at row band.top. Locked memory need not
    // hold the old picture, so the loop must fill the full width of each row in the band.
    const SDL_Rect rows{0, band.top, frame.Width(), band.bottom - band.top};
    if (rows.h <= 0) return true;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &rows, &pixels, &pitch) != 0) return false;
    auto* out = static_cast<uint8_t*>(pixels);
    for (int y = band.top; y < band.bottom; ++y, out += pitch)
        ConvertRgb565Row(frame.Row(y), reinterpret_cast<uint32_t*>(out), frame.Width(), layout);
    SDL_UnlockTexture(texture);
    return true;
}

bool UploadBlack(SDL_Texture* texture, const Pixel32Layout& layout, int width, int height) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    // Not zero: the fourth byte is 255, so shifts 16, 8, 0 give 0xFF000000.
    const uint32_t black = Pixel32FromRgb565(0, layout);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
        for (int x = 0; x < width; ++x) row[x] = black;
    }
    SDL_UnlockTexture(texture);
    return true;
}

bool FrameCoversOutput(SDL_Renderer* renderer, int width, int height) {
    int outW = 0, outH = 0;
    // An unknown size answers false, so a caller that clears when bars may show still does.
    if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0) return false;
    const RECT box = LetterboxRect(outW, outH, width, height);
    return box.left <= 0 && box.top <= 0 && box.right >= outW && box.bottom >= outH;
}

}  // namespace plat
