#include "graphics/GraphicsEngine.h"

#include "platform/Blit.h"
#include "platform/Display.h"
#include "platform/Font.h"
#include "platform/Platform.h"
#include "platform/Surface16.h"
#include "platform/Window.h"

CGraphicsEngine::CGraphicsEngine() = default;

CGraphicsEngine::CGraphicsEngine(plat::Platform& platform) : host(&platform) {}

CGraphicsEngine::~CGraphicsEngine() = default;

int CGraphicsEngine::Init(plat::Window* win, int full, int w, int h, int bits) {
    window = win;
    fullscreen = full;
    width = w;
    height = h;
    bitsPerPixel = bits;
    windowRect = RECT{0, 0, w, h};
    if (host == nullptr || window == nullptr) return 0;
    return CreateDisplaySurfaces() == 0 ? 1 : 0;
}

int CGraphicsEngine::CreateDisplaySurfaces() {
    if (host == nullptr || window == nullptr) return 1;
    // One picture of width x height fills the screen, windowed or not: the
    // display scales and letterboxes it.
    backBufferRect = presentRect = RECT{0, 0, width, height};
    display = host->CreateDisplay(*window, width, height, bitsPerPixel);
    if (!display) return 1;
    backBuffer = plat::Surface16::Create(width, height);
    if (!backBuffer) {
        display.reset();
        return 2;
    }
    if (!font) font = plat::Font::CreateDefault();
    return 0;
}

int CGraphicsEngine::Present() {
    if (display && backBuffer) display->Present(*backBuffer);
    return 1;
}

int CGraphicsEngine::ClearBackBuffer(uint32_t value) {
    if (!backBuffer) return 0;
    backBuffer->Fill(nullptr, static_cast<uint16_t>(value));
    return 1;
}

int CGraphicsEngine::ClearScreen() {
    if (display) display->Clear();
    if (backBuffer) backBuffer->Fill(nullptr, 0);
    return 1;
}

int CGraphicsEngine::Shutdown() {
    if (!display && !backBuffer) return 1;
    images.RemoveAll();
    backBuffer.reset();
    display.reset();
    return 1;
}

void CGraphicsEngine::SetFont(std::unique_ptr<plat::Font> newFont) { font = std::move(newFont); }

void CGraphicsEngine::ShowError(const char* text) const {
    if (host != nullptr)
        host->ShowMessageBox(text, "Error");
    else
        plat::WriteMessageBoxLine(text, "Error");
}

int CGraphicsEngine::DrawImage(int id, const RECT* src, const RECT* dst, int keyed) {
    CImageSurface* record = FindImage(id);
    if (record == nullptr) {
        ShowError("Can't find surface.");
        return 0;
    }
    if (!backBuffer || record->GetSurface() == nullptr) return 1;
    const uint16_t key = record->GetColorKey();
    // Nothing drawn (a bad rectangle, or all of it off screen) is no failure.
    plat::Blt(*backBuffer, dst, *record->GetSurface(), src, (keyed && record->IsKeyed()) ? &key : nullptr);
    return 1;
}

int CGraphicsEngine::DrawText(std::string_view text, int x, int y, int target) {
    plat::Surface16* surface = backBuffer.get();
    if (target != InvalidId) {
        CImageSurface* record = FindImage(target);
        surface = record ? record->GetSurface() : nullptr;
    }
    if (surface == nullptr || !font) return 0;
    font->Draw(*surface, x, y, text, textColor);
    return 1;
}

SIZE& CGraphicsEngine::GetTextExtent(SIZE& size, std::string_view text) const {
    size = font ? font->Extent(text) : SIZE{};
    return size;
}

int CGraphicsEngine::IsPointInRect(RECT rect, int x, int y) {
    return (rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom) ? 1 : 0;
}
