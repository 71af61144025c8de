/*
 * Puts 16-bit frames on an SDL window by one of two paths that the constructor settles for the
 * object's life: the window's own surface, or a renderer with a streaming texture. Both paths ask
 * the shared damage record which row bands differ from what was last shown, convert just those,
 * and then wait in Pace(). An event watch does no drawing; it raises the lost flag, and the next
 * present takes that flag and forgets the record, so the whole frame goes out again. A failed
 * present forgets it too.
 */
#include "platform/SdlDisplay.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/SdlRenderer.h"

namespace plat {

namespace {

SDL_Rect SdlRect(int left, int top, int right, int bottom) { return SDL_Rect{left, top, right - left, bottom - top}; }

// Paints what lies outside box black: the letterbox's bars.
void PaintBars(SDL_Surface* surface, const RECT& box, uint32_t black) {
    // Right and bottom edges are exclusive. With a box from 240,0 to 1680,1080 on a 1920 x 1080
    // surface, the top and bottom bars get height 0 and are skipped, and each side bar is 240
    // wide.
    const SDL_Rect bars[] = {SdlRect(0, 0, surface->w, box.top), SdlRect(0, box.bottom, surface->w, surface->h),
                             SdlRect(0, box.top, box.left, box.bottom),
                             SdlRect(box.right, box.top, surface->w, box.bottom)};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
}

}  // namespace

SdlDisplay::SdlDisplay(SDL_Window* w, int frameW, int frameH, Way way) : window(w), width(frameW), height(frameH) {
    if (window == nullptr || frameW <= 0 || frameH <= 0) return;
    // SDL reads this hint when a texture is created, so it has to be set before any
    // StartTexture().
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    windowId = SDL_GetWindowID(window);
    switch (way) {
    case Way::Chosen:
        if (SDL_Renderer* chosen = CreateChosenRenderer(window, ParseRendererChoice(std::getenv(kRendererVariable))))
            StartTexture(chosen);
        else if (!StartWindowSurface() && !StartTexture(CreateSoftwareRenderer(window)))
            // No framebuffer of the window system's own (a Wayland session
            // without X): any renderer at all, even one that draws on the CPU.
            StartTexture(CreateChosenRenderer(window, RendererChoice{RendererChoice::Accelerated, {}}));
        break;
    case Way::WindowSurface:
        StartWindowSurface();
        break;
    case Way::Texture:
        StartTexture(CreateSoftwareRenderer(window));
        break;
    }
    // The watch holds this object's address, so the destructor must remove it with the same pair
    // of arguments.
    if (Ok()) {
        SDL_AddEventWatch(WatchEvents, this);
        watching = true;
    }
}

// The watch goes first so that no event reaches a half-destroyed display. The texture goes before
// the renderer, because destroying a renderer frees its textures as well. The window and its
// surface are not released here.
SdlDisplay::~SdlDisplay() {
    if (watching) SDL_DelEventWatch(WatchEvents, this);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
}

std::unique_ptr<SdlDisplay> SdlDisplay::Create(SDL_Window* window, int w, int h, Way way) {
    auto display = std::make_unique<SdlDisplay>(window, w, h, way);
    if (!display->Ok()) return nullptr;
    return display;
}

// Leaves the surface member null, so the first PresentToWindow() sees a different surface and
// starts from a forgotten record.
bool SdlDisplay::StartWindowSurface() {
    PreferWindowSystemFramebuffer();
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (s == nullptr) return false;
    // A screen of another depth is left to SDL's renderer to convert to.
    const std::optional<Pixel32Layout> own = LayoutOfSdlFormat(s->format->format);
    if (!own) return false;
    layout = *own;
    drawsIntoWindow = true;
    return true;
}

// Takes ownership of made. Null is accepted, so a creation call can be passed straight in. The
// renderer member is set once the texture exists too, which is why Ok() need test just the
// texture.
bool SdlDisplay::StartTexture(SDL_Renderer* made) {
    if (made == nullptr) return false;
    texture = CreateFrameTexture(made, window, width, height, &layout);
    if (texture == nullptr) {
        SDL_DestroyRenderer(made);
        return false;
    }
    renderer = made;
    return true;
}

// SDL runs a watch on whichever thread adds the event, so this touches nothing but the atomic
// flag. The renderer resets carry no window to compare and count for every display. SDL ignores a
// watch's return value.
int SdlDisplay::WatchEvents(void* self, SDL_Event* event) {
    auto* display = static_cast<SdlDisplay*>(self);
    switch (event->type) {
    case SDL_WINDOWEVENT:
        if (event->window.windowID != display->windowId) break;
        switch (event->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            display->lost = true;
            break;
        default:
            break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        display->lost = true;
        break;
    default:
        break;
    }
    return 0;
}

bool SdlDisplay::Present(const Surface16& frame) { return PresentFrame(frame, nullptr); }

bool SdlDisplay::PresentRows(const Surface16& frame, const std::vector<RowBand>& changed) {
    return PresentFrame(frame, &changed);
}

bool SdlDisplay::PresentFrame(const Surface16& frame, const std::vector<RowBand>* changed) {
    // A refused frame returns at once, without the wait in Pace().
    if (!Ok() || frame.Width() != width || frame.Height() != height) return false;
    const bool shown = drawsIntoWindow ? PresentToWindow(frame, changed) : PresentToTexture(frame, changed);
    // Whatever was not shown after all must be sent again.
    if (!shown) damage.Forget();
    Pace();
    return shown;
}

bool SdlDisplay::PresentToWindow(const Surface16& frame, const std::vector<RowBand>* changed) {
    // Fetched anew for each frame, because SDL replaces the surface when the window changes size
    // and the old pointer is then invalid.
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (s == nullptr) return false;
    // TakeLost() stands first so that the flag is cleared even when the surface changed as well;
    // otherwise it would force a second full send on the next frame.
    if (TakeLost() || s != surface || s->w != surfaceW || s->h != surfaceH) {
        const std::optional<Pixel32Layout> own = LayoutOfSdlFormat(s->format->format);
        if (!own) return false;
        layout = *own;
        surface = s;
        surfaceW = s->w;
        surfaceH = s->h;
        damage.Forget();
    }
    // Must be read before Damage(), which brings the record up to date with this frame.
    const bool whole = !damage.Known();
    const std::vector<RowBand>& bands = Damage(frame, changed);
    if (bands.empty()) return true;
    const RECT box = LetterboxRect(s->w, s->h, width, height);
    if (box.right <= box.left || box.bottom <= box.top) return false;  // no room to show anything
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    if (whole) PaintBars(s, box, Pixel32FromRgb565(0, layout));
    // The fixed size relies on Damage() giving at most kMaxBands bands.
    SDL_Rect rects[FrameDamage::kMaxBands];
    int count = 0;
    for (const RowBand& band : bands) {
        const RowBand rows = scaler.Convert(frame, band, s->pixels, s->pitch, box, layout);
        if (rows.bottom > rows.top) rects[count++] = SdlRect(box.left, rows.top, box.right, rows.bottom);
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    // The bars were repainted as well, and the band rectangles do not cover them.
    if (whole) return SDL_UpdateWindowSurface(window) == 0;
    return count == 0 || SDL_UpdateWindowSurfaceRects(window, rects, count) == 0;
}

bool SdlDisplay::PresentToTexture(const Surface16& frame, const std::vector<RowBand>* changed) {
    if (TakeLost()) damage.Forget();
    const std::vector<RowBand>& bands = Damage(frame, changed);
    // The renderer's last picture stays up until the next present.
    if (bands.empty()) return true;
    for (const RowBand& band : bands)
        if (!UploadFrameRows(texture, layout, frame, band)) return false;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // A renderer's back buffer is not kept from one present to the next:
    // each present draws it all. Clearing paints only the bars, so a frame
    // that leaves none skips it.
    if (!FrameCoversOutput(renderer, width, height)) SDL_RenderClear(renderer);
    const RECT box = OutputRect();
    const SDL_Rect dst = SdlRect(box.left, box.top, box.right, box.bottom);
    if (dst.w > 0 && dst.h > 0) SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_RenderPresent(renderer);
    return true;
}

void SdlDisplay::Clear() {
    if (!Ok()) return;
    damage.Forget();
    if (drawsIntoWindow) {
        if (SDL_Surface* s = SDL_GetWindowSurface(window)) {
            SDL_FillRect(s, nullptr, Pixel32FromRgb565(0, layout));
            SDL_UpdateWindowSurface(window);
        }
    } else if (UploadBlack(texture, layout, width, height)) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    Pace();
}

std::string SdlDisplay::RendererName() const {
    if (drawsIntoWindow) return "software";
    SDL_RendererInfo info;
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) return std::string();
    return info.name;
}

RECT SdlDisplay::OutputRect() const {
    // The real size of what is drawn on, not what the window was asked to
    // be: the two differ where no window manager grants a request.
    int w = 0;
    int h = 0;
    if (drawsIntoWindow) {
        SDL_GetWindowSizeInPixels(window, &w, &h);
    } else if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
        return RECT{};
    }
    return LetterboxRect(w, h, width, height);
}

// Waits until nextPresent, then moves that deadline on by one period. At 1,000,000,000 ticks a
// second a period is 16,666,666 ticks. A frame late by less than a period goes out at once and the
// next deadline stays on the old grid, so small delays are made up; later than that, the count
// restarts.
void SdlDisplay::Pace() {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t period = freq / 60;
    uint64_t now = SDL_GetPerformanceCounter();
    if (nextPresent == 0 || now >= nextPresent + period) {
        // First frame, or we fell behind: start counting from here.
        nextPresent = now + period;
        return;
    }
    // Sleeps to a millisecond short of the deadline, since SDL_Delay may overshoot. With 10 ms
    // left it sleeps 9 and looks again; once ms is 1 or 0 it stops waiting.
    while (now < nextPresent) {
        const uint64_t ms = (nextPresent - now) * 1000 / freq;
        if (ms > 1) SDL_Delay(static_cast<Uint32>(ms - 1));
        now = SDL_GetPerformanceCounter();
        if (ms <= 1) break;
    }
    // Counted from the deadline, not from now, so that leaving the loop slightly early or late
    // does not add up.
    nextPresent += period;
}

}  // namespace plat
