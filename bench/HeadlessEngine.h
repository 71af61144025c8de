#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "graphics/GraphicsEngine.h"
#include "platform/Font.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Window.h"

// A graphics engine on the headless platform, shared by the bench and the
// graphics tests.
namespace bench {

// A directory of its own under the system's temporary directory, removed
// with its contents at the end. Path() ends in '/'.
class TempDir {
public:
    TempDir() {
        path = (std::filesystem::temp_directory_path() /
                ("mopsel_gfx_" + std::to_string(std::random_device{}()) + "_" + std::to_string(counter++)))
                   .string() +
               "/";
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path; }

private:
    static inline int counter = 0;
    std::string path;
};

// An engine started on the headless platform the way the shell starts it, with
// the fixed 8 x 16 font so text measures exactly.
struct HeadlessEngine {
    plat::HeadlessPlatform platform;
    std::unique_ptr<plat::Window> window = MakeWindow();
    CGraphicsEngine engine{platform};
    TempDir cache;

    HeadlessEngine() {
        engine.Init(window.get(), 1, 640, 480, 16);
        engine.SetFont(plat::Font::CreateFixed());
        engine.SetTextColor(RGB(255, 255, 255));
        engine.SetCacheDir(cache.Path());
    }
    static std::unique_ptr<plat::Window> MakeWindow() { return std::make_unique<plat::HeadlessWindow>(); }
    plat::Surface16& Back() { return *engine.GetBackBuffer(); }
};

}  // namespace bench
