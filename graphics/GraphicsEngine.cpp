/*
 * Sets up the display and the back buffer and draws fills, images and text into the latter. Every
 * draw here into the back buffer is also reported to rows, between Before and After, so that
 * Present can pass the display only the rows that changed. Opaque draws ask rows which parts are
 * still needed; keyed images and text are drawn whole and logged by a hash of what decides their
 * pixels. The display may be missing while the back buffer lives on, so the two are checked
 * separately.
 */
#include "graphics/GraphicsEngine.h"

#include "platform/Blit.h"
#include "platform/Display.h"
#include "platform/Font.h"
#include "platform/Platform.h"
#include "platform/Surface16.h"
#include "platform/Window.h"

CGraphicsEngine::CGraphicsEngine() = default;

CGraphicsEngine::CGraphicsEngine(plat::Platform& platform) : host(&platform) {}

// Defined here, where the types the unique_ptr members delete are complete; the header only
// declares them.
CGraphicsEngine::~CGraphicsEngine() = default;

// The settings are stored before the check because CreateDisplaySurfaces reads them, also when
// ToggleFullscreen calls it later. Its 0 for success is turned into 1 here.
int CGraphicsEngine::Init(plat::Window* win, int full, int w, int h, int bits) {
    window = win;
    fullscreen = full;
    width = w;
    height = h;
    bitsPerPixel = bits;
    windowRect = RECT{0, 0, w, h};
    if (host == nullptr || window == nullptr) {
        lastError = "There is no window to draw in.";
        return 0;
    }
    return CreateDisplaySurfaces() == 0 ? 1 : 0;
}

int CGraphicsEngine::CreateDisplaySurfaces() {
    if (host == nullptr || window == nullptr) return 1;
    // Full screen: the window covers the screen it is on. Windowed: an
    // ordinary window whose client area is the picture. Either way one
    // picture of width x height is shown, scaled and letterboxed.
    window->SetFullscreen(fullscreen != 0);
    backBufferRect = presentRect = RECT{0, 0, width, height};
    display = host->CreateDisplay(*window, width, height, bitsPerPixel);
    if (!display) {
        lastError = "The display cannot be made.";
        return 1;
    }
    // Only a change of size makes a new back buffer, so a toggle keeps the picture.
    if (!backBuffer || backBuffer->Width() != width || backBuffer->Height() != height)
        backBuffer = plat::Surface16::Create(width, height);
    if (!backBuffer) {
        lastError = "There is no memory for the back buffer.";
        display.reset();
        return 2;
    }
    // Made only when there is none, so a font given through SetFont outlasts a toggle.
    if (!font) font = plat::Font::CreateDefault();
    return 0;
}

int CGraphicsEngine::ToggleFullscreen() {
    if (host == nullptr || window == nullptr) return 0;
    // The images are our own surfaces, not the display's: only the display
    // goes and comes back, in the other mode.
    display.reset();
    fullscreen = fullscreen ? 0 : 1;
    if (CreateDisplaySurfaces() != 0) return 0;
    Present();
    return 1;
}

// Before runs here too, since a caller may have written through GetBackBuffer after the last draw;
// every row is then sent. Without a display the frame's hashes stay open, and the answer is still
// 1.
int CGraphicsEngine::Present() {
    if (display && backBuffer) {
        rows.Before(*backBuffer);
        display->PresentRows(*backBuffer, rows.TakeChanged());
    }
    return 1;
}

int CGraphicsEngine::PaceFrame() {
    if (display) display->WaitFrame();
    return 1;
}

// The callers make sure that there is a back buffer. Clearing again to the same value repaints
// only the columns drawn over since the last clear.
void CGraphicsEngine::FillBackBuffer(uint16_t value) {
    rows.Before(*backBuffer);
    const CBackBufferRows::Copy fill{0, value, RECT{}, backBuffer->Bounds()};
    for (const RECT& part : rows.Cover(fill, backBuffer->Bounds())) backBuffer->Fill(&part, value);
    rows.After(*backBuffer);
}

// The value is a ready 16-bit pixel, not a COLORREF, and its upper bits are dropped: 0x12345 fills
// with 0x2345.
int CGraphicsEngine::ClearBackBuffer(uint32_t value) {
    if (!backBuffer) return 0;
    FillBackBuffer(static_cast<uint16_t>(value));
    return 1;
}

int CGraphicsEngine::ClearScreen() {
    if (display) display->Clear();
    if (backBuffer) FillBackBuffer(0);
    return 1;
}

// Font, window and platform stay, so Init can follow. With neither display nor back buffer it
// returns at once and leaves the image table alone.
int CGraphicsEngine::Shutdown() {
    if (!display && !backBuffer) return 1;
    RemoveAllRecords();
    backBuffer.reset();
    display.reset();
    return 1;
}

void CGraphicsEngine::SetFont(std::unique_ptr<plat::Font> newFont) {
    // A font chosen with SelectFont still takes precedence; the new one is used after RestoreFont.
    font = std::move(newFont);
    // Text rows are told apart by the font's address, which a new font may reuse.
    rows.Forget();
}

void CGraphicsEngine::ShowError(const char* text) const {
    if (host != nullptr)
        host->ShowMessageBox(text, "Error");
    else
        plat::WriteMessageBoxLine(text, "Error");
}

void CGraphicsEngine::BlitImage(plat::Surface16& target, const RECT* dst, CImageSurface& record, const RECT* src,
                                int keyed, const RECT* clip) {
    if (record.GetSurface() == nullptr) return;
    // Nothing drawn (a bad rectangle, or all of it off screen) is no failure.
    uint16_t key = 0;
    // A keyed draw of an image that has no key falls back to an opaque copy.
    const bool withKey = keyed && record.IsKeyed();
    const plat::Surface16& source = withKey ? *record.KeyedSource(&key) : *record.GetSurface();
    const uint16_t* const k = withKey ? &key : nullptr;
    RECT visible;
    if (!plat::BltTarget(target, dst, source, src, &visible)) return;
    const RECT s = src ? *src : source.Bounds();
    const RECT d = dst ? *dst : target.Bounds();
    // Taken in 64 bits because far-apart edges overflow an int: -2000000000 to 2000000000 is
    // 4000000000 wide.
    const int64_t w = static_cast<int64_t>(d.right) - d.left, h = static_cast<int64_t>(d.bottom) - d.top;
    // Only a change of size, such as 32 x 32 into 64 x 64, asks the record for a stretched copy.
    // The limit on both sides also keeps the casts to int in range. If the record gives none, the
    // Blt at the end gets the two rectangles as they are.
    if ((w != s.right - s.left || h != s.bottom - s.top) && w <= plat::kMaxPictureSide && h <= plat::kMaxPictureSide) {
        if (const plat::Surface16* copy = record.Stretched(source, s, static_cast<int>(w), static_cast<int>(h))) {
            plat::Blt(target, &d, *copy, nullptr, k, clip);
            return;
        }
    }
    plat::Blt(target, &d, source, &s, k, clip);
}

void CGraphicsEngine::DrawOnBackBuffer(CImageSurface& record, const RECT* src, const RECT* dst, int keyed) {
    const plat::Surface16* surface = record.GetSurface();
    RECT visible;
    if (surface == nullptr || !plat::BltTarget(*backBuffer, dst, *surface, src, &visible)) return;
    rows.Before(*backBuffer);
    // Null rectangles are resolved first, so a null src and the same area spelled out compare as
    // equal copies.
    const CBackBufferRows::Copy copy{surface->Serial(), surface->Writes(), src ? *src : surface->Bounds(),
                                     dst ? *dst : backBuffer->Bounds()};
    // A keyed draw lets what lies beneath show through, so it cannot be a row's holder and goes
    // through Touch instead of Cover.
    if (keyed && record.IsKeyed()) {
        uint16_t key = 0;
        const plat::Surface16* source = record.KeyedSource(&key);
        BlitImage(*backBuffer, dst, record, src, keyed);
        // What the keyed copy drew: a range key's copy is made anew each time.
        const uint64_t what = CBackBufferRows::Mix(CBackBufferRows::HashOf(copy), (uint64_t{key} << 1) | 1);
        // When the key is applied to a separate surface, that surface's serial and writes count as
        // well, as copy describes only the original.
        rows.Touch(visible, source == surface ? what : CBackBufferRows::Mix(what, source->Writes() ^ source->Serial()));
    } else {
        // Each part is passed as the clip while dst stays whole, so a stretched image keeps its
        // scale and alignment.
        for (const RECT& part : rows.Cover(copy, visible)) BlitImage(*backBuffer, dst, record, src, 0, &part);
    }
    // Takes in the writes just made; without this the next Before would forget every row.
    rows.After(*backBuffer);
}

// An unknown id shows a message box and gives 0, but a missing back buffer is passed over with 1.
int CGraphicsEngine::DrawImage(int id, const RECT* src, const RECT* dst, int keyed) {
    CImageSurface* record = FindImage(id);
    if (record == nullptr) {
        lastError = "Can't find surface.";
        ShowError("Can't find surface.");
        return 0;
    }
    if (backBuffer) DrawOnBackBuffer(*record, src, dst, keyed);
    return 1;
}

int CGraphicsEngine::DrawText(std::string_view text, int x, int y, int target) {
    return DrawTextOn(text, x, y, target, GetFont());
}

int CGraphicsEngine::DrawTextOn(std::string_view text, int x, int y, int target, const plat::Font* with) {
    plat::Surface16* surface = backBuffer.get();
    if (target != InvalidId) {
        CImageSurface* record = FindImage(target);
        surface = record ? record->GetSurface() : nullptr;
    }
    if (surface == nullptr || with == nullptr) return 0;
    // Text on an image needs no row record here; rows learns of it when that image is drawn.
    const bool onBack = surface == backBuffer.get();
    if (onBack) rows.Before(*surface);
    with->Draw(*surface, x, y, text, textColor);
    if (onBack) {
        // The font by its address and what tells fonts apart besides.
        uint64_t what = CBackBufferRows::Mix(reinterpret_cast<uintptr_t>(with), textColor);
        what = CBackBufferRows::Mix(what, (static_cast<uint64_t>(with->LineHeight()) << 40) ^
                                              (static_cast<uint64_t>(with->InkBottom() - with->InkTop()) << 20) ^
                                              static_cast<uint64_t>(with->Extent(text).cx));
        what = CBackBufferRows::Mix(what, (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y));
        // Byte by byte in order, so "ab" and "ba" hash differently.
        for (unsigned char c : text) what = CBackBufferRows::Mix(what, c);
        // Marks the full width but only the inked rows: y 100 with ink from 2 to 14 touches rows
        // 102 to 113.
        rows.Touch(RECT{0, y + with->InkTop(), surface->Width(), y + with->InkBottom()}, what);
        rows.After(*surface);
    }
    return 1;
}

SIZE& CGraphicsEngine::GetTextExtent(SIZE& size, std::string_view text) const {
    const plat::Font* current = GetFont();
    size = current ? current->Extent(text) : SIZE{};
    return size;
}

// {0, 0, 10, 10} takes in 11 x 11 points here, whereas drawing treats it as 10 x 10.
int CGraphicsEngine::IsPointInRect(RECT rect, int x, int y) {
    return (rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom) ? 1 : 0;
}
