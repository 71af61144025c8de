/*
 * Fits pictures into an output, maps output points back to picture pixels, and keeps an in-memory
 * screen that stands in for a display. LetterboxRect yields the kind of box PointInPicture takes,
 * so a position on the output can be traced to the pixel shown there. HeadlessDisplay remembers
 * the serial of the surface it copied last: Present sets it, PresentRows compares it to choose
 * between bands and a full copy, and Clear resets it.
 */
#include "platform/Display.h"

#include <algorithm>
#include <cstring>

#include <algorithm>
#include <cstdint>

#include "platform/PictureEncode.h"

namespace plat {

RECT LetterboxRect(int outputW, int outputH, int pictureW, int pictureH) {
    if (outputW <= 0 || outputH <= 0 || pictureW <= 0 || pictureH <= 0) return RECT{};
    // Whichever side fills first decides the scale; integer arithmetic, so
    // the same sizes always give the same box.
    int64_t w = outputW;
    // Tries the full width first. A 640 x 480 picture on 1920 x 1080 gets h = 1440, too tall, so h
    // becomes 1080 and w 1440, which leaves left = 240 and top = 0.
    int64_t h = int64_t{outputW} * pictureH / pictureW;
    if (h > outputH) {
        h = outputH;
        w = int64_t{outputH} * pictureW / pictureH;
    }
    const int left = static_cast<int>((outputW - w) / 2);
    const int top = static_cast<int>((outputH - h) / 2);
    return RECT{left, top, left + static_cast<int>(w), top + static_cast<int>(h)};
}

POINT PointInPicture(const RECT& box, int pictureW, int pictureH, int x, int y) {
    const int64_t bw = int64_t{box.right} - box.left;
    const int64_t bh = int64_t{box.bottom} - box.top;
    if (bw <= 0 || bh <= 0) return POINT{0, 0};
    // The output pixel's own picture pixel, as nearest scaling shows it.
    auto map = [](int64_t v, int64_t from, int64_t to) {
        // Rounds down on both sides of zero, where plain division would round negatives up. With a
        // box 1440 wide and a picture 640 wide, v = 721 gives 461440 / 1440 = 320.
        const int64_t d = v >= 0 ? v * to / from : -((-v * to + from - 1) / from);
        return static_cast<int>(std::clamp<int64_t>(d, 0, to));
    };
    return POINT{map(int64_t{x} - box.left, bw, pictureW), map(int64_t{y} - box.top, bh, pictureH)};
}

std::unique_ptr<HeadlessDisplay> HeadlessDisplay::Create(int width, int height) {
    auto screen = Surface16::Create(width, height);
    if (!screen) return nullptr;
    return std::unique_ptr<HeadlessDisplay>(new HeadlessDisplay(std::move(screen)));
}

bool HeadlessDisplay::Present(const Surface16& frame) {
    if (frame.Width() != screen->Width() || frame.Height() != screen->Height()) return false;
    screen->CopyFrom(frame);
    shownSerial = frame.Serial();
    ++presents;
    return true;
}

bool HeadlessDisplay::PresentRows(const Surface16& frame, const std::vector<RowBand>& changed) {
    // Bands only suffice on top of an earlier copy of the same surface; otherwise the rows outside
    // them would keep another picture.
    if (frame.Serial() != shownSerial) return Present(frame);
    const int w = screen->Width(), h = screen->Height();
    for (const RowBand& band : changed) {
        // Bands are cut to the screen, and one that ends up empty is skipped.
        const int top = std::max(band.top, 0), bottom = std::min(band.bottom, h);
        if (top < bottom)
            std::memcpy(screen->Row(top), frame.Row(top), sizeof(uint16_t) * static_cast<size_t>(w) * (bottom - top));
    }
    ++presents;
    return true;
}

void HeadlessDisplay::Clear() {
    screen->Fill(nullptr, 0);
    shownSerial = 0;
}

bool HeadlessDisplay::WritePng(const std::string& path) const { return SavePng(path, PictureFromSurface(*screen)); }

Picture PictureFromSurface(const Surface16& surface) {
    Picture picture(surface.Width(), surface.Height());
    for (int y = 0; y < picture.height; ++y) {
        const uint16_t* in = surface.Row(y);
        uint32_t* out = picture.Row(y);
        for (int x = 0; x < picture.width; ++x) out[x] = ArgbFromRgb565(in[x]);
    }
    return picture;
}

}  // namespace plat
