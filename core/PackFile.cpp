/*
 * Checks the header of a pack and copies entries out of it. All reading shares one file position:
 * ReadName and ReadLength move it past what they read, which leaves it at the start of the data
 * for CopyTo. Extract goes back to the first entry on each call, while ExtractAll reads on from
 * where the file stands.
 */
#include "core/PackFile.h"

#include <limits>

namespace {

// Two bytes of magic and four of count come before the first entry.
constexpr int64_t kFirstEntry = 6;

}  // namespace

CPackFile::~CPackFile() { Close(); }

int CPackFile::Open(const char* path) {
    if (file.IsOpen() && !Close()) return 0;
    entryCount = 0;
    fileSize = 0;
    if (path == nullptr || !file.OpenRead(path)) return 0;
    char magic[2];
    uint32_t count = 0;
    // The count ends up in a signed 32-bit field, so anything above 2147483647 is refused.
    const bool ok = file.Read(magic, sizeof magic) && magic[0] == 'P' && magic[1] == 'K' && file.ReadU32(&count) &&
                    count <= static_cast<uint32_t>(std::numeric_limits<int32_t>::max());
    fileSize = file.Size();
    if (!ok || fileSize < kFirstEntry) {
        file.Close();
        fileSize = 0;
        return 0;
    }
    entryCount = static_cast<int32_t>(count);
    return 1;
}

int CPackFile::Close() {
    entryCount = 0;
    fileSize = 0;
    return file.Close() ? 1 : 0;
}

// A length that reaches past the end of the pack means the pack is damaged.
bool CPackFile::ReadLength(uint32_t* length) {
    if (!file.ReadU32(length)) return false;
    const int64_t at = file.Tell();
    // Compares with what is left after the length field: if that field ends at 40 in a pack of 100
    // bytes, 60 passes and 61 fails.
    return at >= 0 && static_cast<int64_t>(*length) <= fileSize - at;
}

bool CPackFile::ReadName(std::string* name) {
    uint32_t length = 0;
    if (!ReadLength(&length) || length > kMaxNameLength) return false;
    name->assign(length, '\0');
    return length == 0 || file.Read(name->data(), length);
}

// Copies the next length bytes of the pack to path through a temporary file,
// so a failure never leaves a damaged file under the real name.
bool CPackFile::CopyTo(const std::string& path, uint32_t length) {
    plat::AtomicFile out;
    if (!out.Open(path)) return false;
    char buffer[64 * 1024];
    uint32_t left = length;
    while (left > 0) {
        const uint32_t n = left < sizeof buffer ? left : static_cast<uint32_t>(sizeof buffer);
        if (!file.Read(buffer, n) || !out.Write(buffer, n)) return false;
        left -= n;
    }
    return out.Commit();
}

int CPackFile::Extract(const char* name, const char* destDir) {
    if (!file.IsOpen() || name == nullptr || destDir == nullptr) return 0;
    const std::string wanted = name;
    if (!plat::IsPlainFileName(wanted)) return 0;
    if (!file.Seek(kFirstEntry)) return 0;
    std::string stored;
    for (int32_t i = 0; i < entryCount; ++i) {
        uint32_t dataLength = 0;
        if (!ReadName(&stored) || !ReadLength(&dataLength)) return 0;
        if (plat::EqualsNoCase(wanted, stored)) {
            if (!plat::IsPlainFileName(stored)) return 0;
            // Joined without a separator, so destDir has to end in a slash.
            return CopyTo(std::string(destDir) + wanted, dataLength) ? 1 : 0;
        }
        // Forward only: the length is unsigned and checked against the end.
        if (!file.Seek(file.Tell() + static_cast<int64_t>(dataLength))) return 0;
    }
    return 0;
}

// Reads entryCount entries without seeking, so it needs the position that Open leaves. Entries
// written before a failure stay on disk.
int CPackFile::ExtractAll(const char* dir) {
    if (!file.IsOpen() || dir == nullptr) return 0;
    std::string stored;
    for (int32_t i = 0; i < entryCount; ++i) {
        uint32_t dataLength = 0;
        if (!ReadName(&stored) || !ReadLength(&dataLength)) return 0;
        if (!plat::IsPlainFileName(stored)) return 0;
        if (!CopyTo(plat::JoinPath(dir, stored), dataLength)) return 0;
    }
    return 1;
}
