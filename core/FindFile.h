#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Files.h"

// Walks the entries of a directory that match a wildcard pattern, one at a
// time. The pattern is a path whose last part holds the wildcards ('*', '?',
// matched without regard to case; "*.*" matches every name).
class CFindFile {
public:
    struct Entry {
        uint32_t attrib = 0;  // plat::kAttrHidden, kAttrSystem, kAttrDirectory
        int64_t timeCreate = 0;
        int64_t timeAccess = 0;
        int64_t timeWrite = 0;
        uint32_t size = 0;
        std::string name;
    };

    CFindFile() = default;
    virtual ~CFindFile() = default;

    // 1 with the first match in entry; 0 when nothing matches.
    int FindFirst(const char* pattern);
    // 1 with the next match; 0 at the end or when no scan is open.
    int FindNext();

    static bool Matches(const std::string& mask, const std::string& name);

    Entry entry;

private:
    void Close();
    void Fill(const plat::DirEntry& found);

    int32_t handle = -1;  // index of the current match, -1 when no scan
    std::vector<plat::DirEntry> matches;
};
