#include "platform/SdlDisplay.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/PresentConvert.h"
#include "platform/SdlRenderer.h"

namespace plat {

SdlDisplay::SdlDisplay(SDL_Window* window, int w, int h) : width(w), height(h) {
    if (window == nullptr || w <= 0 || h <= 0) return;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    renderer = CreateRenderer(window, ParseRendererChoice(std::getenv(kRendererVariable)));
    if (renderer == nullptr) return;
    texture = CreateFrameTexture(renderer, window, w, h, &layout);
}

SdlDisplay::~SdlDisplay() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
}

std::unique_ptr<SdlDisplay> SdlDisplay::Create(SDL_Window* window, int w, int h) {
    auto display = std::make_unique<SdlDisplay>(window, w, h);
    if (!display->Ok()) return nullptr;
    return display;
}

bool SdlDisplay::Present(const Surface16& frame) {
    if (!Ok() || frame.Width() != width || frame.Height() != height) return false;
    if (!UploadFrame(texture, layout, frame)) return false;
    Show();
    return true;
}

void SdlDisplay::Clear() {
    if (!Ok()) return;
    UploadBlack(texture, layout, width, height);
    Show();
}

std::string SdlDisplay::RendererName() const {
    SDL_RendererInfo info;
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) return std::string();
    return info.name;
}

RECT SdlDisplay::OutputRect() const {
    // The real size of what the renderer draws on, not what the window was
    // asked to be: the two differ where no window manager grants a request.
    int w = 0;
    int h = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return RECT{};
    return LetterboxRect(w, h, width, height);
}

void SdlDisplay::Show() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Clearing paints only the bars, so a frame that leaves none skips it.
    if (!FrameCoversOutput(renderer, width, height)) SDL_RenderClear(renderer);
    const RECT box = OutputRect();
    const SDL_Rect dst{box.left, box.top, box.right - box.left, box.bottom - box.top};
    if (dst.w > 0 && dst.h > 0) SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_RenderPresent(renderer);
    Pace();
}

void SdlDisplay::Pace() {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t period = freq / 60;
    uint64_t now = SDL_GetPerformanceCounter();
    if (nextPresent == 0 || now >= nextPresent + period) {
        // First frame, or we fell behind: start counting from here.
        nextPresent = now + period;
        return;
    }
    while (now < nextPresent) {
        const uint64_t ms = (nextPresent - now) * 1000 / freq;
        if (ms > 1) SDL_Delay(static_cast<Uint32>(ms - 1));
        now = SDL_GetPerformanceCounter();
        if (ms <= 1) break;
    }
    nextPresent += period;
}

}  // namespace plat
