#pragma once

#include <cstdint>
#include <string>

#include "platform/Files.h"

// Reads a pack archive ("g.pk", "s.pk") and writes single entries out into a
// cache directory. Layout: "PK", u32 entry count, then per entry a u32 name
// length, the name, a u32 data length and the data (little-endian).
class CPackFile {
public:
    static constexpr uint32_t kMaxNameLength = 255;

    CPackFile() = default;
    virtual ~CPackFile();
    CPackFile(const CPackFile&) = delete;
    CPackFile& operator=(const CPackFile&) = delete;

    // 1 when the file opened with the magic and a count; on failure nothing
    // stays open and the count is 0.
    int Open(const char* path);
    // 1 when nothing was open or the close succeeded.
    int Close();
    // Writes the first entry whose name matches without regard to case to
    // destDir + name, under the name as asked for. Scans from the first entry.
    int Extract(const char* name, const char* destDir);
    // Writes every entry from the current position on into dir under its
    // stored name.
    int ExtractAll(const char* dir);

    int GetEntryCount() const { return entryCount; }
    // The names Extract accepts: plain file names, nothing that leaves the
    // destination directory.
    static bool IsSafeName(const std::string& name) { return plat::IsPlainFileName(name); }
    bool IsOpen() const { return file.IsOpen(); }

private:
    bool ReadName(std::string* name);
    bool ReadLength(uint32_t* length);
    bool CopyTo(const std::string& path, uint32_t length);

    plat::File file;
    int32_t entryCount = 0;
    int64_t fileSize = 0;
};
