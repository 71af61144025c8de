#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// "screenshots/" beside the test program (made when missing), where the
// screenshot tests leave pictures for a person to look at. Ends in '/'.
inline std::string ScreenshotDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    fs::path dir = (ec ? fs::current_path() : exe.parent_path()) / "screenshots";
    fs::create_directories(dir, ec);
    return dir.string() + "/";
}
