#include "graphics/ImageSurface.h"

#include "graphics/RotatableBitmap.h"
#include "platform/Platform.h"
#include "platform/PictureDecode.h"

namespace {

bool IsHeroSheet(const std::string& name) {
    static const char kSheet[] = "mopsel.png";
    if (name.size() != sizeof kSheet - 1) return false;
    for (size_t i = 0; i < name.size(); ++i) {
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
    if (!Create(bitmap.width, bitmap.height)) return 0;
    surface->DrawPicture(bitmap, RECT{0, 0, bitmap.width, bitmap.height}, 0, 0);
    return 1;
}

uint32_t CImageSurface::ConvertColor(COLORREF colour) const {
    if (colour == ColorKeyTopLeftPixel) return surface ? surface->Pixel(0, 0) : 0xFFFFFFFFu;
    return plat::Rgb565FromColorRef(colour);
}

int CImageSurface::SetColorKey(COLORREF colour) {
    if (!surface) return 0;
    keyed = 1;
    colorKey = static_cast<uint16_t>(ConvertColor(colour));
    return 1;
}
