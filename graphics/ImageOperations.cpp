// Image operations beyond what the screens use: removal by name, fills,
// image-to-image copies, key ranges, and text in a chosen font.
#include "graphics/GraphicsEngine.h"
#include "platform/Font.h"
#include "platform/Surface16.h"

int CGraphicsEngine::RemoveImageByName(const std::string& name) {
    const CImageSurface* record = FindImageByName(name);
    return record != nullptr ? FreeImage(record->GetId()) : 0;
}

int CGraphicsEngine::FillImage(int id, COLORREF colour, const RECT* rect) {
    CImageSurface* record = FindImage(id);
    if (record == nullptr || record->GetSurface() == nullptr) return 0;
    record->GetSurface()->Fill(rect, plat::Rgb565FromColorRef(colour));
    return 1;
}

int CGraphicsEngine::DrawImageToImage(int srcId, const RECT* src, int dstId, const RECT* dst, int keyed) {
    CImageSurface* from = FindImage(srcId);
    CImageSurface* to = FindImage(dstId);
    // A surface copied onto itself would read pixels it has just written.
    if (from == nullptr || to == nullptr || from == to || to->GetSurface() == nullptr) return 0;
    BlitImage(*to->GetSurface(), dst, *from, src, keyed);
    return 1;
}

int CGraphicsEngine::SetColorKeyRange(int id, COLORREF low, COLORREF high) {
    CImageSurface* record = FindImage(id);
    return record != nullptr ? record->SetColorKeyRange(low, high) : 0;
}

int CGraphicsEngine::DrawTextWithFont(std::string_view text, int x, int y, const plat::Font& with, int target) {
    return DrawTextOn(text, x, y, target, &with);
}

const plat::Font* CGraphicsEngine::SelectFont(const plat::Font* chosen) {
    const plat::Font* before = GetFont();
    selectedFont = chosen;
    return before;
}
