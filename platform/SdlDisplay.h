#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/FrameDamage.h"
#include "platform/PresentConvert.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
union SDL_Event;

namespace plat {

// The screen on an SDL window (the borderless window over the whole screen
// the window module makes, or its 640 x 480 windowed form). Each frame is
// converted once, into the window's own 32-bit format, nearest-pixel scaled
// into the letterbox of the window's real size (looked at every frame, so a
// window that changes size is followed), and paced to at most 60 frames a
// second where vsync is missing or faster.
//
// Two ways to the screen: in software, straight into the window's surface
// (X11 shared memory), sending the window system only the rows that changed;
// with a GPU's renderer (platform/SdlRenderer.h), into a streaming texture
// the renderer scales. Either way a frame the screen already shows is not
// sent again, until the window system says the window's contents were lost.
class SdlDisplay : public Display {
public:
    enum class Way {
        Chosen,         // as MOPSEL_RENDERER and the machine choose (the game's)
        WindowSurface,  // straight into the window, or nothing
        Texture,        // a renderer's texture (SDL's software renderer when nothing better)
    };

    // The window stays the caller's. Check Ok() (or use Create).
    SdlDisplay(SDL_Window* window, int width, int height, Way way = Way::Chosen);
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    // Null when nothing can be drawn on.
    static std::unique_ptr<SdlDisplay> Create(SDL_Window* window, int width, int height, Way way = Way::Chosen);

    bool Ok() const { return drawsIntoWindow || texture != nullptr; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    bool Present(const Surface16& frame) override;
    bool PresentRows(const Surface16& frame, const std::vector<RowBand>& changed) override;
    void Clear() override;
    void WaitFrame() override { Pace(); }

    // True when frames go straight into the window's surface.
    bool DrawsIntoWindow() const { return drawsIntoWindow; }
    // The pixel layout frames are converted to.
    const Pixel32Layout& ScreenLayout() const { return layout; }
    // "software" when drawing into the window, else the SDL render driver
    // in use ("opengl", ...).
    std::string RendererName() const;
    // Where the picture stands in the window now.
    RECT OutputRect() const;

private:
    bool StartWindowSurface();
    bool StartTexture(SDL_Renderer* made);
    // changed null: any row may have.
    bool PresentFrame(const Surface16& frame, const std::vector<RowBand>* changed);
    bool PresentToWindow(const Surface16& frame, const std::vector<RowBand>* changed);
    bool PresentToTexture(const Surface16& frame, const std::vector<RowBand>* changed);
    const std::vector<RowBand>& Damage(const Surface16& frame, const std::vector<RowBand>* changed) {
        return changed ? damage.Update(frame, *changed) : damage.Update(frame);
    }
    // Whether the window system lost what the window showed since last asked.
    bool TakeLost() { return lost.exchange(false); }
    void Pace();
    static int WatchEvents(void* self, SDL_Event* event);

    SDL_Window* window = nullptr;
    uint32_t windowId = 0;
    bool drawsIntoWindow = false;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    Pixel32Layout layout;
    int width;
    int height;
    // The window's surface as last drawn into: another one, or another size,
    // shows nothing of what was drawn.
    SDL_Surface* surface = nullptr;
    int surfaceW = 0;
    int surfaceH = 0;
    FrameDamage damage;
    ScaledConvert scaler;
    std::atomic<bool> lost{false};
    bool watching = false;
    uint64_t nextPresent = 0;  // performance-counter ticks
};

}  // namespace plat
