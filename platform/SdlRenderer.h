#pragma once

#include <string>

struct SDL_Window;
struct SDL_Renderer;

// Which SDL renderer the display draws with, if any. Left to itself the game
// takes the cheapest way that works where it runs: a GPU's renderer only
// when the GPU really draws (a GL that rasterises in software costs far more
// than drawing in software), else software, straight into the window. The
// environment variable MOPSEL_RENDERER overrides the choice.
namespace plat {

constexpr const char* kRendererVariable = "MOPSEL_RENDERER";

struct RendererChoice {
    enum Kind {
        Automatic,    // unset or empty
        Software,     // "software"
        Accelerated,  // "accelerated": SDL's best accelerated renderer, GPU or not
        Named,        // any other value: that SDL render driver ("opengl", "opengles2", ...)
    };
    Kind kind = Automatic;
    std::string driver;  // for Named
};

// The choice a value of MOPSEL_RENDERER asks for (null: unset).
RendererChoice ParseRendererChoice(const char* value);

// True when a GL_RENDERER string names a rasteriser that runs on the CPU
// (llvmpipe, softpipe, swrast, SwiftShader, ...).
bool IsSoftwareRasterizer(const std::string& glRenderer);

// True when the machine has a GPU device node (/dev/dri, NVIDIA's own).
bool HasGpuDevice();

// What the machine's GL says it draws with; empty when no GL context can
// be made. Needs the video subsystem.
std::string ProbeGlRenderer();

// The renderer the choice asks for: a GPU's, or the SDL render driver it
// names. Null when it asks for software (or, left automatic, the machine
// has no GPU that really draws), or what it asks for cannot be made: then
// the display draws straight into the window. Vsync wherever the renderer
// has it.
SDL_Renderer* CreateChosenRenderer(SDL_Window* window, const RendererChoice& choice);

// SDL's software renderer, for a window whose own surface cannot be drawn
// into (a screen format other than 8 bits a channel); null when not even
// that can be made.
SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window);

// Shows software drawing through the window system's own framebuffer (X11
// shared memory), never through a GL texture. Call before the window's
// surface or a software renderer is made.
void PreferWindowSystemFramebuffer();

}  // namespace plat
