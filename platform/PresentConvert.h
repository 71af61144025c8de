#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/FrameDamage.h"
#include "platform/Surface16.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace plat {

// A 32-bit pixel as the screen stores it: the bit shift of each 8-bit
// channel in the pixel's value; the fourth byte (alpha or unused) is 255.
struct Pixel32Layout {
    int redShift = 16;
    int greenShift = 8;
    int blueShift = 0;

    friend bool operator==(const Pixel32Layout&, const Pixel32Layout&) = default;
};

// The pixel value of v (RGB565) in layout: channels widened as
// ArgbFromRgb565 widens them.
constexpr uint32_t Pixel32FromRgb565(uint16_t v, const Pixel32Layout& layout) {
    const uint32_t argb = ArgbFromRgb565(v);
    const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    const uint32_t rest = ~((0xFFu << layout.redShift) | (0xFFu << layout.greenShift) | (0xFFu << layout.blueShift));
    return (r << layout.redShift) | (g << layout.greenShift) | (b << layout.blueShift) | rest;
}

// How converted rows are stored: streamed past the caches (a screen, read
// next by the window system) or through them (a row read again at once).
enum class RowStore { Streaming, Cached };

// Converts n pixels; the vector path where the machine has one.
void ConvertRgb565Row(const uint16_t* in, uint32_t* out, int n, const Pixel32Layout& layout,
                      RowStore store = RowStore::Streaming);

// Converts frame rows into a 32-bit output on which the frame stands scaled,
// nearest pixel, into a box (LetterboxRect): each frame row is converted
// once and the output rows that repeat it are copies. The column map is
// kept while the sizes stay.
class ScaledConvert {
public:
    // Writes the output rows that show the frame's rows in band, within box,
    // which must lie inside the output (pixels, rows pitchBytes apart), and
    // gives those output rows (empty when the box is).
    RowBand Convert(const Surface16& frame, RowBand band, void* pixels, int pitchBytes, const RECT& box,
                    const Pixel32Layout& layout);

private:
    std::vector<int> columns;   // one per output pixel of a row
    std::vector<uint32_t> row;  // one frame row, converted
};

// The layout of an SDL pixel format with 8-bit red, green and blue in a
// 32-bit pixel, or nothing for any other format.
std::optional<Pixel32Layout> LayoutOfSdlFormat(uint32_t format);

// The frame's streaming texture, in the window's own 32-bit format when the
// renderer takes it (else the renderer's first such format), so the frame is
// converted once, here, and not again by SDL. Null when none can be made.
SDL_Texture* CreateFrameTexture(SDL_Renderer* renderer, SDL_Window* window, int width, int height,
                                Pixel32Layout* layout);
// Converts the frame's rows in band straight into the locked texture (of the
// frame's size); false when it cannot be locked.
bool UploadFrameRows(SDL_Texture* texture, const Pixel32Layout& layout, const Surface16& frame, RowBand band);
// Turns the texture black.
bool UploadBlack(SDL_Texture* texture, const Pixel32Layout& layout, int width, int height);

// Whether a width x height frame letterboxed into the renderer's output
// covers all of it, leaving no bars: then clearing first paints nothing
// the frame does not paint over.
bool FrameCoversOutput(SDL_Renderer* renderer, int width, int height);

}  // namespace plat
