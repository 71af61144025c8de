#include "platform/SdlDisplay.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/SdlRenderer.h"

namespace plat {

SdlDisplay::SdlDisplay(SDL_Window* window, int w, int h) : width(w), height(h) {
    if (window == nullptr || w <= 0 || h <= 0) return;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    renderer = CreateRenderer(window, ParseRendererChoice(std::getenv(kRendererVariable)));
    if (renderer == nullptr) return;
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (texture != nullptr) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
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
    if (SDL_UpdateTexture(texture, nullptr, frame.Row(0), frame.Pitch() * static_cast<int>(sizeof(uint16_t))) != 0)
        return false;
    Show();
    return true;
}

void SdlDisplay::Clear() {
    if (!Ok()) return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        for (int y = 0; y < height; ++y) SDL_memset(static_cast<uint8_t*>(pixels) + y * pitch, 0, width * 2);
        SDL_UnlockTexture(texture);
    }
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
    SDL_RenderClear(renderer);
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
