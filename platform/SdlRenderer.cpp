#include "platform/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace plat {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

int DriverIndex(const std::string& name) {
    const int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && Lower(info.name) == Lower(name)) return i;
    }
    return -1;
}

SDL_Renderer* AcceleratedRenderer(SDL_Window* window, int index) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED);
    return renderer;
}

}  // namespace

void PreferWindowSystemFramebuffer() {
    // Left to itself SDL may show a software window through a GL texture; on
    // a machine without a GPU that is the costly rasteriser all over again:
    // straight to the window system instead (X11 shared memory).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
    if (window == nullptr) return nullptr;
    PreferWindowSystemFramebuffer();
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool HasGpuDevice() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
}

RendererChoice ParseRendererChoice(const char* value) {
    RendererChoice choice;
    if (value == nullptr || value[0] == '\0') return choice;
    const std::string v = Lower(value);
    if (v == "software") {
        choice.kind = RendererChoice::Software;
    } else if (v == "accelerated") {
        choice.kind = RendererChoice::Accelerated;
    } else {
        choice.kind = RendererChoice::Named;
        choice.driver = v;
    }
    return choice;
}

bool IsSoftwareRasterizer(const std::string& glRenderer) {
    const std::string name = Lower(glRenderer);
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "lavapipe"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

std::string ProbeGlRenderer() {
    // A hidden window of its own, so the game's window is never remade for GL
    // only to learn that GL is not worth it.
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (probe == nullptr) return std::string();
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int kGlRenderer = 0x1F01;
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        if (getString != nullptr)
            if (const unsigned char* text = getString(kGlRenderer)) name = reinterpret_cast<const char*>(text);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

SDL_Renderer* CreateChosenRenderer(SDL_Window* window, const RendererChoice& choice) {
    if (window == nullptr) return nullptr;
    switch (choice.kind) {
    case RendererChoice::Software:
        return nullptr;
    case RendererChoice::Accelerated:
        return AcceleratedRenderer(window, -1);
    case RendererChoice::Named: {
        const int index = DriverIndex(choice.driver);
        SDL_Renderer* renderer = nullptr;
        if (index >= 0) renderer = SDL_CreateRenderer(window, index, SDL_RENDERER_PRESENTVSYNC);
        if (index >= 0 && renderer == nullptr) renderer = SDL_CreateRenderer(window, index, 0);
        if (renderer == nullptr)
            std::fprintf(stderr, "%s=%s: no such renderer here; drawing in software.\n", kRendererVariable,
                         choice.driver.c_str());
        return renderer;
    }
    case RendererChoice::Automatic: {
        // Without a GPU device there is nothing to ask; with one, its GL may
        // still turn out to draw on the CPU.
        if (!HasGpuDevice()) return nullptr;
        const std::string gl = ProbeGlRenderer();
        if (!gl.empty() && !IsSoftwareRasterizer(gl)) return AcceleratedRenderer(window, -1);
        return nullptr;
    }
    }
    return nullptr;
}

}  // namespace plat
