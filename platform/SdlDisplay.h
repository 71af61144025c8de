#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/PresentConvert.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

// The screen on an SDL window (the borderless window over the whole screen
// the window module makes, or its 640 x 480 windowed form): one streaming
// texture in the window's 32-bit format, into which each frame is converted
// once, nearest-pixel scaling into the letterbox of the renderer's real
// output size (looked at every frame, so a window that changes size is
// followed), the cheapest renderer that works (platform/SdlRenderer.h), and
// paced to at most 60 frames a second where vsync is missing or faster.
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
    void WaitFrame() override { Pace(); }

    // The SDL render driver in use ("software", "opengl", ...).
    std::string RendererName() const;
    // Where the picture stands in the renderer's output now.
    RECT OutputRect() const;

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
