#pragma once

#include <cstdint>
#include <memory>

#include "platform/Display.h"
#include "platform/PresentConvert.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

// The screen on an SDL window (the borderless full-screen-desktop window the
// window module makes): one streaming texture in the window's 32-bit format,
// into which each frame is converted once, nearest-pixel scaling,
// letterboxed, vsync, and paced to at most 60 presents a second where vsync
// is missing or faster.
class SdlDisplay : public Display {
public:
    // The window stays the caller's. Check Ok() (or use Create).
    SdlDisplay(SDL_Window* window, int width, int height);
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    // Null when no renderer or texture can be made.
    static std::unique_ptr<SdlDisplay> Create(SDL_Window* window, int width, int height);

    bool Ok() const { return texture != nullptr; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    bool Present(const Surface16& frame) override;
    void Clear() override;
    // The pixel layout of the frame's texture.
    const Pixel32Layout& TextureLayout() const { return layout; }

private:
    void Show();
    void Pace();

    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    Pixel32Layout layout;
    int width;
    int height;
    uint64_t nextPresent = 0;  // performance-counter ticks
};

}  // namespace plat
