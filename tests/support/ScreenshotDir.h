#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// Where the screenshot tests write their pictures for a person to look at:
// "screenshots/" beside the test program, made when missing. Ends in '/'.
inline std::string ScreenshotDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    fs::path dir = (ec ? fs::current_path() : exe.parent_path()) / "screenshots";
    fs::create_directories(dir, ec);
    return dir.string() + "/";
}
