/*
 * Splits a pattern into directory and mask, reads the whole directory at once and keeps the
 * entries that match. FindFirst copies the first of them into entry, and FindNext steps an index
 * through the rest, so files created later do not turn up. Each FindFirst drops the scan before
 * it, even when it then fails.
 */
#include "core/FindFile.h"

#include <cctype>

namespace {

bool MatchFrom(const std::string& mask, std::size_t m, const std::string& name, std::size_t n) {
    while (m < mask.size()) {
        const char c = mask[m];
        if (c == '*') {
            while (m < mask.size() && mask[m] == '*') ++m;
            if (m == mask.size()) return true;
            // Tries every length for the star, from nothing to the rest of the name: for a*c and
            // abc, k = 1 fails on b and k = 2 matches.
            for (std::size_t k = n; k <= name.size(); ++k)
                if (MatchFrom(mask, m, name, k)) return true;
            return false;
        }
        if (n == name.size()) return false;
        if (c != '?' && std::tolower(static_cast<unsigned char>(c)) != std::tolower(static_cast<unsigned char>(name[n])))
            return false;
        ++m;
        ++n;
    }
    return n == name.size();
}

}  // namespace

bool CFindFile::Matches(const std::string& mask, const std::string& name) {
    // "*.*" is the everything pattern, names without a dot included.
    if (mask == "*.*") return true;
    return MatchFrom(mask, 0, name, 0);
}

void CFindFile::Close() {
    handle = -1;
    matches.clear();
}

void CFindFile::Fill(const plat::DirEntry& found) {
    entry.attrib = found.attributes;
    entry.timeCreate = found.changeTime;
    entry.timeAccess = found.accessTime;
    entry.timeWrite = found.writeTime;
    entry.size = found.size > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(found.size);
    entry.name = found.name;
}

int CFindFile::FindFirst(const char* pattern) {
    Close();
    if (pattern == nullptr) return 0;
    const std::string path = pattern;
    const std::size_t slash = path.rfind('/');
    // The slash stays on the directory, so /x scans / and not an empty path.
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string mask = slash == std::string::npos ? path : path.substr(slash + 1);
    std::vector<plat::DirEntry> all;
    if (mask.empty() || !plat::ScanDirectory(dir, &all)) return 0;
    for (plat::DirEntry& e : all)
        if (Matches(mask, e.name)) matches.push_back(std::move(e));
    if (matches.empty()) return 0;
    handle = 0;
    Fill(matches[0]);
    return 1;
}

int CFindFile::FindNext() {
    if (handle < 0 || static_cast<std::size_t>(handle) + 1 >= matches.size()) return 0;
    ++handle;
    Fill(matches[static_cast<std::size_t>(handle)]);
    return 1;
}
