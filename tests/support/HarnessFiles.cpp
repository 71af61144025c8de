// File helpers of the harness: temporary program directories and the
// generated game data, written once per test program and copied from there.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "tests/support/Harness.h"
#include "tools/Generator.h"

namespace fs = std::filesystem;

namespace harness {

std::string MakeTempDir() {
    static std::mt19937_64 random{std::random_device{}()};
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path dir = base / ("mopsel-test-" + std::to_string(random()));
        // create_directory answers false when it was there already.
        if (fs::create_directory(dir, ec)) return dir.string() + "/";
    }
    return std::string();
}

void RemoveTree(const std::string& path) {
    std::error_code ec;
    // remove_all removes links themselves and does not follow them.
    fs::remove_all(path, ec);
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

namespace {

// The generated data: the build's copy when there is one, else made on first
// use by this test program.
const std::string& GeneratedDataDir() {
    static std::string dir;
    static std::once_flag once;
    std::call_once(once, [] {
#ifdef MOPSEL_TESTDATA_DIR
        if (Exists(std::string(MOPSEL_TESTDATA_DIR) + "stamp")) {
            dir = MOPSEL_TESTDATA_DIR;
            return;
        }
#endif
        dir = MakeTempDir();
        std::string error;
        if (dir.empty() || !gen::WriteGameData(dir, &error)) {
            ADD_FAILURE() << "cannot generate the game data: " << error;
            return;
        }
        // Removed when the test program ends.
        std::atexit([] { RemoveTree(dir); });
    });
    return dir;
}

}  // namespace

bool CopyGameData(const std::string& programDir) {
    const std::string& source = GeneratedDataDir();
    if (source.empty()) return false;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(source, ec)) {
        if (!entry.is_regular_file() || entry.path().filename() == "stamp") continue;
        fs::copy_file(entry.path(), fs::path(programDir) / entry.path().filename(),
                      fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
    }
    return !ec;
}

}  // namespace harness
