/*
 * Pictures are decoded into a 32-bit bitmap and drawn from there onto a 16-bit surface, which
 * Create makes anew. Setting a key stores nothing but key values; the pixels are sorted out when a
 * draw asks KeyedSource what to copy from. Stretched keeps scaled copies and tells a stale one by
 * the source's serial and write count. The name has to be set before LoadFile, since the stored
 * name, not the path, decides on the fold. A key needs a surface first, and a later Create leaves
 * the key values as they were.
 */
#include "graphics/ImageSurface.h"

#include <algorithm>

#include "graphics/RotatableBitmap.h"
#include "platform/Blit.h"
#include "platform/Platform.h"
#include "platform/PictureDecode.h"

namespace {

bool IsHeroSheet(const std::string& name) {
    static const char kSheet[] = "mopsel.png";
    if (name.size() != sizeof kSheet - 1) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        // kSheet is all lower case, so folding A to Z in the name alone makes the comparison
        // ignore case.
        char c = name[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kSheet[i]) return false;
    }
    return true;
}

}  // namespace

int CImageSurface::Create(int w, int h) {
    width = w;
    height = h;
    surface = plat::Surface16::Create(w, h);
    return surface ? 1 : 0;
}

int CImageSurface::LoadFile(const std::string& path, plat::Platform* host) {
    CRotatableBitmap bitmap;
    if (!plat::LoadPicture(path, bitmap)) return 0;
    const int w = bitmap.width, h = bitmap.height;

    if (IsHeroSheet(name)) {
        if (!Create(kFoldWidth, kFoldHeight)) {
            if (host) host->ShowMessageBox("Surface too big?", "Error");
            return 0;
        }
        // Columns 0-579 on top, 580-1130 below them; a sheet of another size
        // is clipped to the bands rather than read past its edges.
        surface->DrawPicture(bitmap, RECT{0, 0, kFoldWidth, h}, 0, 0);
        // The second band starts at row h: in a sheet 53 high, pixel (600, 10) lands at (20, 63).
        // Width and height then report 580 and 106, not the picture's own size.
        surface->DrawPicture(bitmap, RECT{kFoldWidth, 0, kSheetWidth, h}, 0, h);
        return 1;
    }

    if (!Create(w, h)) return 0;
    surface->DrawPicture(bitmap, RECT{0, 0, w, h}, 0, 0);
    return 1;
}

int CImageSurface::LoadFileRotated(const std::string& path, int angle) {
    CRotatableBitmap bitmap;
    if (!plat::LoadPicture(path, bitmap)) return 0;
    bitmap.Rotate(angle, RGB(0, 0, 0));
    // The size is read after the turn, because a quarter turn swaps the sides: 40 x 20 becomes 20
    // x 40.
    if (!Create(bitmap.width, bitmap.height)) return 0;
    surface->DrawPicture(bitmap, RECT{0, 0, bitmap.width, bitmap.height}, 0, 0);
    return 1;
}

uint32_t CImageSurface::ConvertColor(COLORREF colour) const {
    // 0xFFFFFFFF lies outside the 16-bit range, so it cannot be mistaken for a pixel. SetColorKey
    // tests for a surface first and never stores it cut down.
    if (colour == ColorKeyTopLeftPixel) return surface ? surface->Pixel(0, 0) : 0xFFFFFFFFu;
    return plat::Rgb565FromColorRef(colour);
}

int CImageSurface::SetColorKey(COLORREF colour) {
    if (!surface) return 0;
    keyed = 1;
    keyRange = false;
    colorKey = static_cast<uint16_t>(ConvertColor(colour));
    return 1;
}

namespace {

struct Channels565 {
    int r, g, b;
};

// Red and blue have 5 bits, green 6: 0x8410 splits into 16, 32, 16.
Channels565 Split(uint16_t v) { return {(v >> 11) & 0x1F, (v >> 5) & 0x3F, v & 0x1F}; }

uint16_t Join(const Channels565& c) { return static_cast<uint16_t>((c.r << 11) | (c.g << 5) | c.b); }

// Each channel is tested by itself. Comparing whole values would put 0x07FF, full green and blue,
// between 0x0000 and 0x0800, which differ in red alone.
bool InRange(uint16_t v, const Channels565& lo, const Channels565& hi) {
    const Channels565 c = Split(v);
    return lo.r <= c.r && c.r <= hi.r && lo.g <= c.g && c.g <= hi.g && lo.b <= c.b && c.b <= hi.b;
}

}  // namespace

int CImageSurface::SetColorKeyRange(COLORREF low, COLORREF high) {
    if (!surface) return 0;
    const Channels565 a = Split(plat::Rgb565FromColorRef(low));
    const Channels565 b = Split(plat::Rgb565FromColorRef(high));
    keyed = 1;
    keyRange = true;
    // Sorting per channel allows mixed ends: (31, 0, 0) and (0, 63, 0) give the range (0, 0, 0) to
    // (31, 63, 0).
    colorKey = Join({std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b)});
    keyHigh = Join({std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b)});
    return 1;
}

const plat::Surface16* CImageSurface::Stretched(const plat::Surface16& source, const RECT& from, int w, int h) {
    // Small pictures only (ropes, vines, sprites drawn larger): a large one
    // costs as much to keep as to stretch.
    constexpr int64_t kMaxPixels = 128 * 128;
    constexpr size_t kMaxCopies = 48;
    // Widening before the product keeps large sizes from overflowing. 128 x 128 is still kept, 200
    // x 100 is not.
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > kMaxPixels) return nullptr;
    // There is at most one copy for each size and source rectangle, so a stale match is dropped
    // before its successor is made. The loop must end after the erase, which invalidates the
    // iterator. The returned pointer belongs to the cache and lasts until its entry is dropped.
    for (auto it = stretched.begin(); it != stretched.end(); ++it) {
        if (it->pixels->Width() != w || it->pixels->Height() != h || it->from.left != from.left ||
            it->from.top != from.top || it->from.right != from.right || it->from.bottom != from.bottom)
            continue;
        if (it->serial == source.Serial() && it->writes == source.Writes()) return it->pixels.get();
        stretched.erase(it);
        break;
    }
    StretchedCopy copy{source.Serial(), source.Writes(), from, plat::Surface16::Create(w, h)};
    if (!copy.pixels || !plat::Blt(*copy.pixels, nullptr, source, &from)) return nullptr;
    // A hit does not move an entry, so the copy made first goes first, however often it is used.
    if (stretched.size() >= kMaxCopies) stretched.erase(stretched.begin());
    stretched.push_back(std::move(copy));
    return stretched.back().pixels.get();
}

const plat::Surface16* CImageSurface::KeyedSource(uint16_t* key) {
    *key = colorKey;
    if (!surface || !keyRange) return surface.get();
    if (!keyedCopy || keyedCopy->Width() != surface->Width() || keyedCopy->Height() != surface->Height()) {
        keyedCopy = plat::Surface16::Create(surface->Width(), surface->Height());
        // Without a copy the surface itself is returned, and the key then matches just the pixels
        // equal to the low end.
        if (!keyedCopy) return surface.get();
    }
    // The low end lies in the range and no pixel outside it equals it, so
    // one key does what the range does. Made at every draw: the surface may
    // have been drawn on since.
    const Channels565 lo = Split(colorKey), hi = Split(keyHigh);
    for (int y = 0; y < surface->Height(); ++y) {
        const uint16_t* in = surface->Row(y);
        uint16_t* out = keyedCopy->Row(y);
        for (int x = 0; x < surface->Width(); ++x) out[x] = InRange(in[x], lo, hi) ? colorKey : in[x];
    }
    return keyedCopy.get();
}

int CImageSurface::DrawBitmap(const plat::Picture& bitmap) {
    if (!surface || bitmap.Empty()) return 0;
    std::unique_ptr<plat::Surface16> picture = plat::Surface16::Create(bitmap.width, bitmap.height);
    if (!picture) return 0;
    picture->DrawPicture(bitmap, RECT{0, 0, bitmap.width, bitmap.height}, 0, 0);
    plat::Blt(*surface, nullptr, *picture, nullptr);
    return 1;
}
