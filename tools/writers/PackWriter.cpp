/*
 * Encodes named blocks of bytes into one pack archive in memory and writes it to disk in one go.
 * LayoutPack works out the offsets from the sizes alone, so it has to follow the same field order
 * as EncodePack.
 */
#include "tools/writers/PackWriter.h"

#include <cstdio>

namespace pack {

// Overwrites four bytes in place, lowest first: 258 is stored as 2, 1, 0, 0. It does not grow the
// buffer, so AppendU32 resizes first.
void PutU32(std::vector<uint8_t>& bytes, std::size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

void AppendU32(std::vector<uint8_t>& bytes, uint32_t value) {
    bytes.resize(bytes.size() + 4);
    PutU32(bytes, bytes.size() - 4, value);
}

std::vector<EntryLayout> LayoutPack(std::span<const Entry> entries) {
    std::vector<EntryLayout> layout;
    layout.reserve(entries.size());
    std::size_t at = kHeaderSize;
    for (const Entry& e : entries) {
        // A first entry with a 5-byte name and 10 bytes of data gives offsets 6, 10, 15 and 19,
        // and ends at 29, where the next one starts.
        EntryLayout l{};
        l.nameLength = at;
        l.name = at + 4;
        l.dataLength = l.name + e.name.size();
        l.data = l.dataLength + 4;
        l.end = l.data + e.data.size();
        layout.push_back(l);
        at = l.end;
    }
    return layout;
}

std::vector<uint8_t> EncodePack(std::span<const Entry> entries) {
    std::vector<uint8_t> bytes{'P', 'K'};
    AppendU32(bytes, static_cast<uint32_t>(entries.size()));
    for (const Entry& e : entries) {
        AppendU32(bytes, static_cast<uint32_t>(e.name.size()));
        bytes.insert(bytes.end(), e.name.begin(), e.name.end());
        AppendU32(bytes, static_cast<uint32_t>(e.data.size()));
        bytes.insert(bytes.end(), e.data.begin(), e.data.end());
    }
    return bytes;
}

bool WriteBytes(const std::string& path, std::span<const uint8_t> bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    // An empty span may have a null data pointer, so fwrite is skipped and an empty file counts as
    // written.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered bytes may reach the disk only at fclose, so its result counts too. The file is
    // closed before it is removed.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) std::remove(path.c_str());
    return written && closed;
}

bool WritePackFile(const std::string& path, std::span<const Entry> entries) {
    return WriteBytes(path, EncodePack(entries));
}

}  // namespace pack
