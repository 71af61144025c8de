#pragma once

#include <string>

struct SDL_Window;
struct SDL_Renderer;

// Which SDL renderer the display draws with. Left to itself the game takes
// the cheapest one that works where it runs: a GPU's renderer only when the
// GPU really draws (a GL that rasterises in software costs far more than
// SDL's own software renderer), else the software renderer. The environment
// variable MOPSEL_RENDERER overrides the choice.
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

// The renderer for window as chosen, falling back to the software renderer;
// null when not even that can be made. Vsync wherever the renderer has it.
SDL_Renderer* CreateRenderer(SDL_Window* window, const RendererChoice& choice);

}  // namespace plat
