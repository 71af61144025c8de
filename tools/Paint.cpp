/*
 * Draws text, buttons, digits, arrows and backgrounds onto a Canvas for the picture painters.
 * Small text uses one default font; big text uses a typeface loaded per line height and falls back
 * to the default font scaled up by whole numbers. The centred variants measure the text, place it,
 * record it in a shared list if it leaves its box, and then draw it anyway; TakeTextOverflows
 * hands that list over and empties it. The fonts and the list are function statics without a lock,
 * so calls belong on one thread at a time.
 */
#include "tools/Paint.h"

#include <map>
#include <memory>

#include "platform/Font.h"

namespace gen {
namespace {

const plat::Font& UiFont() {
    // Created on first use and kept until the program ends. The result is dereferenced without a
    // check, so a default font has to be available.
    static const std::unique_ptr<plat::Font> font = plat::Font::CreateDefault();
    return *font;
}

// Null when the typeface cannot be loaded at that size.
const plat::Font* SizedFont(int lineHeight) {
    static std::map<int, std::unique_ptr<plat::Font>> fonts;
    auto it = fonts.find(lineHeight);
    if (it == fonts.end()) {
        // A failed load is stored as null too, so a missing typeface is tried once per size and
        // each later call takes the same fallback. The fonts sit behind unique_ptr, so a returned
        // pointer stays valid when other sizes are added.
        it = fonts.emplace(lineHeight, plat::Font::CreateFromFile(plat::Font::kDefaultPath, lineHeight))
                 .first;
    }
    return it->second.get();
}

void Plot(Canvas& c, const plat::Font& font, int x, int y, const std::string& text, Color color) {
    font.Render(text, x, y, [&](int px, int py) { c.Set(px, py, color); });
}

void PlotOutlined(Canvas& c, const plat::Font& font, int x, int y, const std::string& text,
                  Color color, Color outline) {
    // The outline is the text drawn eight times, one pixel off in each direction. The text itself
    // must come last, because those copies cover its own pixels. The result is one pixel larger on
    // each side, which is the spread the overflow check is given.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0) {
                Plot(c, font, x + dx, y + dy, text, outline);
            }
        }
    }
    Plot(c, font, x, y, text, color);
}

// Text scaled up from the game's font when the typeface is missing.
int ScaleFor(int lineHeight) { return std::max(1, lineHeight / UiFont().LineHeight()); }

}  // namespace

void Text(Canvas& c, int x, int y, const std::string& text, Color color) {
    Plot(c, UiFont(), x, y, text, color);
}

void OutlinedText(Canvas& c, int x, int y, const std::string& text, Color color, Color outline) {
    PlotOutlined(c, UiFont(), x, y, text, color, outline);
}

int TextWidth(const std::string& text) { return UiFont().Extent(text).cx; }

int TextHeight() { return UiFont().LineHeight(); }

namespace {

std::vector<std::string>& Overflows() {
    static std::vector<std::string> overflows;
    return overflows;
}

// Notes a centred text whose pixels (spread by its outline) leave its box.
void NoteOverflow(const plat::Font& font, const RECT& r, int x, int y, const std::string& text, int spread, int scale = 1) {
    bool outside = false;
    // Tests the pixels the font really sets, not the measured extent, so empty margins do not
    // count. A font pixel covers scale screen pixels: with x = 10, px = 4 and scale 3 it spans 22
    // to 24, and with spread 1 it spans 21 to 25. A box whose right is 25 is then left, since
    // right and bottom are exclusive.
    font.Render(text, 0, 0, [&](int px, int py) {
        const int sx = x + px * scale, sy = y + py * scale;
        outside |= sx - spread < r.left || sx + scale - 1 + spread >= r.right || sy - spread < r.top ||
                   sy + scale - 1 + spread >= r.bottom;
    });
    if (outside)
        Overflows().push_back("\"" + text + "\" runs out of its box " + std::to_string(r.right - r.left) + " x " +
                              std::to_string(r.bottom - r.top));
}

}  // namespace

std::vector<std::string> TakeTextOverflows() {
    std::vector<std::string> taken;
    // The swap leaves the shared list empty, so each overflow is reported once.
    taken.swap(Overflows());
    return taken;
}

void TextCentered(Canvas& c, const RECT& r, const std::string& text, Color color) {
    const SIZE s = UiFont().Extent(text);
    // Text larger than the box gives a negative difference and sticks out on both sides: 50 pixels
    // in a box of 40 start 5 left of it.
    const int x = r.left + (r.right - r.left - s.cx) / 2, y = r.top + (r.bottom - r.top - s.cy) / 2;
    NoteOverflow(UiFont(), r, x, y, text, 0);
    Text(c, x, y, text, color);
}

void OutlinedTextCentered(Canvas& c, const RECT& r, const std::string& text, Color color,
                          Color outline) {
    const SIZE s = UiFont().Extent(text);
    const int x = r.left + (r.right - r.left - s.cx) / 2, y = r.top + (r.bottom - r.top - s.cy) / 2;
    NoteOverflow(UiFont(), r, x, y, text, 1);
    OutlinedText(c, x, y, text, color, outline);
}

void BigText(Canvas& c, int x, int y, const std::string& text, int lineHeight, Color color,
             Color outline) {
    if (const plat::Font* font = SizedFont(lineHeight)) {
        PlotOutlined(c, *font, x, y, text, color, outline);
        return;
    }
    // Integer division, at least 1: with a default line height of 16, a request for 48 gives 3 and
    // one for 40 gives only 2, so the text can come out smaller than asked.
    const int k = ScaleFor(lineHeight);
    auto plot = [&](Color col, int ox, int oy) {
        UiFont().Render(text, 0, 0, [&](int px, int py) {
            c.FillRect(x + px * k + ox, y + py * k + oy, x + px * k + ox + k, y + py * k + oy + k, col);
        });
    };
    // The fallback outline is shifted in four directions and by one pixel whatever the scale, so a
    // spread of 1 holds for this path as well.
    for (int d = -1; d <= 1; d += 2) {
        plot(outline, d, 0);
        plot(outline, 0, d);
    }
    plot(color, 0, 0);
}

int BigTextWidth(const std::string& text, int lineHeight) {
    // Has to choose between typeface and fallback just as BigText does, or centred text would be
    // placed by the wrong width.
    if (const plat::Font* font = SizedFont(lineHeight)) {
        return font->Extent(text).cx;
    }
    return UiFont().Extent(text).cx * ScaleFor(lineHeight);
}

void BigTextCentered(Canvas& c, const RECT& r, const std::string& text, int lineHeight, Color color,
                     Color outline) {
    // Centring uses the height that will really be drawn, not the requested one. The two differ
    // when the fallback rounds its scale down.
    int height = lineHeight;
    if (const plat::Font* font = SizedFont(lineHeight)) {
        height = font->LineHeight();
    } else {
        height = UiFont().LineHeight() * ScaleFor(lineHeight);
    }
    const int x = r.left + (r.right - r.left - BigTextWidth(text, lineHeight)) / 2;
    const int y = r.top + (r.bottom - r.top - height) / 2;
    if (const plat::Font* font = SizedFont(lineHeight))
        NoteOverflow(*font, r, x, y, text, 1);
    else
        NoteOverflow(UiFont(), r, x, y, text, 1, ScaleFor(lineHeight));
    BigText(c, x, y, text, lineHeight, color, outline);
}

RECT Rect(int left, int top, int right, int bottom) {
    RECT r;
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    return r;
}

RECT Offset(const RECT& r, int dx, int dy) {
    return Rect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy);
}

// A negative d shrinks the rectangle; nothing stops the edges from crossing when it is larger than
// half the size.
RECT Inflate(const RECT& r, int d) { return Rect(r.left - d, r.top - d, r.right + d, r.bottom + d); }

void Button(Canvas& c, const RECT& r, const std::string& label, Color face) {
    c.Bevel(r, face, true);
    OutlinedTextCentered(c, r, label, kLight, Shade(face, 0.35));
}

void Well(Canvas& c, const RECT& r, Color inside) { c.Bevel(r, inside, false); }

void HoverFrame(Canvas& c, Color color, int thickness) {
    const int w = c.Width();
    const int h = c.Height();
    // The frame comes first because it paints the corners, which are then set back to the key
    // colour.
    c.FrameRect(0, 0, w, h, color, thickness);
    // Round the corners off; the corner pixels stay the key colour.
    c.Set(0, 0, kKey);
    c.Set(w - 1, 0, kKey);
    c.Set(0, h - 1, kKey);
    c.Set(w - 1, h - 1, kKey);
    // Small ticks in the middle of the long sides make the highlight lively.
    c.FillRect(w / 2 - 3, thickness, w / 2 + 3, thickness + 1, Shade(color, 0.8));
    c.FillRect(w / 2 - 3, h - thickness - 1, w / 2 + 3, h - thickness, Shade(color, 0.8));
}

void SegmentDigit(Canvas& c, const RECT& r, int digit, Color color, int t) {
    // Segments a..g: top, top right, bottom right, bottom, bottom left, top left, middle.
    static constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // Any other value draws nothing, and the test also guards the table index below.
    if (digit < 0 || digit > 9) {
        return;
    }
    const uint8_t m = kSegments[digit];
    const int l = r.left;
    const int top = r.top;
    const int rr = r.right;
    const int b = r.bottom;
    // The upper and lower side bars meet within the middle bar. For t = 5 the middle bar spans mid
    // - 2 to mid + 3, the upper bars end at mid + 3 and the lower ones start at mid - 2, so no gap
    // shows for odd or even t.
    const int mid = (top + b) / 2;
    if (m & 0x01) c.FillRect(l, top, rr, top + t, color);
    if (m & 0x02) c.FillRect(rr - t, top, rr, mid + (t + 1) / 2, color);
    if (m & 0x04) c.FillRect(rr - t, mid - t / 2, rr, b, color);
    if (m & 0x08) c.FillRect(l, b - t, rr, b, color);
    if (m & 0x10) c.FillRect(l, mid - t / 2, l + t, b, color);
    if (m & 0x20) c.FillRect(l, top, l + t, mid + (t + 1) / 2, color);
    if (m & 0x40) c.FillRect(l, mid - t / 2, rr, mid - t / 2 + t, color);
}

void Arrow(Canvas& c, const RECT& r, bool pointingUp, Color color) {
    const int cx = (r.left + r.right) / 2;
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    const int headH = h * 11 / 20;
    const int shaftL = cx - w / 6;
    // The extra 1 makes the shaft symmetric around column cx: a width of 30 gives 5 pixels on each
    // side plus the centre, 11 in all.
    const int shaftR = cx + w / 6 + 1;
    if (pointingUp) {
        c.FillPolygon({{cx, r.top}, {r.right, r.top + headH}, {r.left, r.top + headH}}, color);
        c.FillRect(shaftL, r.top + headH, shaftR, r.bottom, color);
    } else {
        c.FillPolygon({{r.left, r.bottom - headH}, {r.right, r.bottom - headH}, {cx, r.bottom}}, color);
        c.FillRect(shaftL, r.top, shaftR, r.bottom - headH, color);
    }
}

void ScreenBackdrop(Canvas& c, Color top, Color bottom, uint32_t seed) {
    c.VerticalGradient(0, 0, c.Width(), c.Height(), top, bottom);
    // One star per 900 pixels, so 64 on a canvas of 320 x 180. The second noise argument separates
    // x, y and brightness of the same star.
    for (int i = 0; i < c.Width() * c.Height() / 900; ++i) {
        const int x = static_cast<int>(Noise2(i, 1, seed) * c.Width());
        const int y = static_cast<int>(Noise2(i, 2, seed) * c.Height());
        const double b = Noise2(i, 3, seed);
        // Blends with the pixel already there, so the gradient has to be painted first.
        const Color star = Mix(c.Get(x, y), Rgb(230, 230, 200), 0.4 + 0.5 * b);
        c.Set(x, y, star);
        // Only the brightest stars get four neighbours and become a small cross.
        if (b > 0.85) {
            c.Set(x + 1, y, star);
            c.Set(x, y + 1, star);
            c.Set(x - 1, y, star);
            c.Set(x, y - 1, star);
        }
    }
}

}  // namespace gen
