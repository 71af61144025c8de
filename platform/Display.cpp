#include "platform/Display.h"

#include "platform/PictureEncode.h"

namespace plat {

std::unique_ptr<HeadlessDisplay> HeadlessDisplay::Create(int width, int height) {
    auto screen = Surface16::Create(width, height);
    if (!screen) return nullptr;
    return std::unique_ptr<HeadlessDisplay>(new HeadlessDisplay(std::move(screen)));
}

bool HeadlessDisplay::Present(const Surface16& frame) {
    if (frame.Width() != screen->Width() || frame.Height() != screen->Height()) return false;
    screen->CopyFrom(frame);
    ++presents;
    return true;
}

void HeadlessDisplay::Clear() { screen->Fill(nullptr, 0); }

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
