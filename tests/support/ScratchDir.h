/*
 * Makes a temporary directory that lasts as long as the object, with helpers that read and write
 * whole files. If it cannot be made, path() is empty, so a test checks that first.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

// A fresh directory for one test, removed with everything in it at the end.
// path() ends in '/', like the game's directories.
class ScratchDir {
public:
    ScratchDir() {
        // mkdtemp writes the unique name over the six X's in place, so the pattern must be a
        // writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "mopsel-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) dir = pattern + "/";
    }
    ~ScratchDir() {
        std::error_code ec;
        // An empty dir means nothing was made, so nothing is removed.
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return dir; }
    std::string operator/(const std::string& name) const { return dir + name; }

    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static bool WriteAll(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing first lets a failure to write buffered bytes show in the answer.
        return static_cast<bool>(out.flush());
    }

private:
    std::string dir;
};
