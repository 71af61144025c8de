#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Surface16.h"
#include "platform/Types.h"

namespace plat {

// The text font: one line of monochrome glyphs, no kerning, bytes read as
// Latin-1. Text is placed by its top-left corner, like GDI's TextOut.
class Font {
public:
    // The game's font: DejaVu Sans Bold at the largest size whose line is at
    // most 16 pixels; the built-in fixed font when that cannot be loaded.
    static std::unique_ptr<Font> CreateDefault();
    // A TrueType font at the largest pixel size whose line fits maxLineHeight;
    // null when it cannot be loaded.
    static std::unique_ptr<Font> CreateFromFile(const std::string& path, int maxLineHeight = 16);
    // The built-in 8 x 16 font: every glyph advances 8, every line is 16 high.
    static std::unique_ptr<Font> CreateFixed();

    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Width of the whole string and the line height.
    SIZE Extent(std::string_view text) const;
    int LineHeight() const { return lineHeight; }
    // The rows, from the y text is drawn at, that any glyph may set: [InkTop, InkBottom).
    int InkTop() const { return inkTop; }
    int InkBottom() const { return inkBottom; }
    bool IsFixed() const { return fixed; }

    // Calls plot(x, y) for every set pixel of the text drawn at (x, y); the
    // caller clips.
    void Render(std::string_view text, int x, int y, const std::function<void(int, int)>& plot) const;
    // Draws the text in colour onto a surface, clipped to it.
    void Draw(Surface16& target, int x, int y, std::string_view text, COLORREF colour) const;

    // The text as a mask of Extent(text): 255 where a pixel is set, else 0.
    struct Mask {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> bits;
    };
    Mask RenderMask(std::string_view text) const;

private:
    struct Glyph {
        int advance = 0;
        int left = 0;  // from the pen position
        int top = 0;   // from the top of the line
        int width = 0;
        int height = 0;
        std::vector<uint8_t> bits;  // width x height, 0 or 1
        // The bits as pixel masks (0 or 0xFFFF), rows padded to a whole
        // number of eight-pixel steps: Draw writes a step at once.
        int steps = 0;
        std::vector<uint16_t> masks;
    };
    static void MakeMasks(Glyph& g);
    // Masks for every glyph, and the rows they reach.
    void Finish();

    Font() = default;
    template <class Plot>
    void Walk(std::string_view text, int x, int y, Plot&& plot) const;

    std::array<Glyph, 256> glyphs{};
    int lineHeight = 16;
    int inkTop = 0;
    int inkBottom = 0;
    bool fixed = false;
};

}  // namespace plat
