#include "platform/SdlDisplay.h"

#include <SDL.h>

#include "platform/PresentConvert.h"

namespace plat {

SdlDisplay::SdlDisplay(SDL_Window* window, int w, int h) : width(w), height(h) {
    if (window == nullptr || w <= 0 || h <= 0) return;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) return;
    // Logical size keeps the aspect ratio: black bars where the screen is wider.
    SDL_RenderSetLogicalSize(renderer, w, h);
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

void SdlDisplay::Show() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    if (!FrameCoversOutput(renderer, width, height)) SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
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
