#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "actors/RecordFile.h"
#include "platform/Files.h"
#include "support/ScratchDir.h"

// Records written to and read from files in a scratch directory.
class RecordTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return scratch.path() + name; }

    // Runs write(CRecordFile&) on a fresh file; true when it and the close succeeded.
    template <class F>
    bool WriteFile(const std::string& name, F write) {
        plat::File file;
        if (!file.OpenWrite(Path(name))) return false;
        CRecordFile out(file);
        const bool ok = write(out);
        return file.Close() && ok;
    }

    template <class F>
    bool ReadFile(const std::string& name, F read) {
        plat::File file;
        if (!file.OpenRead(Path(name))) return false;
        CRecordFile in(file);
        return read(in);
    }

    std::vector<uint8_t> Bytes(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void PutBytes(const std::string& name, const std::vector<uint8_t>& bytes, std::size_t count) const {
        std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(count));
    }

    ScratchDir scratch;
};

// Counts the non-overlapping occurrences of what in text.
inline int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}
