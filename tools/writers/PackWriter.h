#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Pack archives ("g.pk", "s.pk"): "PK", u32 entry count, then per entry a u32
// name length, the name, a u32 data length and the data; little-endian, no
// padding. Tests build damaged packs by editing EncodePack's bytes.
namespace pack {

struct Entry {
    std::string name;
    std::vector<uint8_t> data;
};

// Byte offsets of the parts of one entry inside EncodePack's output.
struct EntryLayout {
    std::size_t nameLength;  // the u32 name length
    std::size_t name;
    std::size_t dataLength;  // the u32 data length
    std::size_t data;
    std::size_t end;         // first byte after the entry
};

constexpr std::size_t kHeaderSize = 6;

std::vector<uint8_t> EncodePack(std::span<const Entry> entries);

// Where each entry lies in EncodePack(entries).
std::vector<EntryLayout> LayoutPack(std::span<const Entry> entries);

// Little-endian u32 at offset (the buffer must hold offset + 4 bytes).
void PutU32(std::vector<uint8_t>& bytes, std::size_t offset, uint32_t value);
void AppendU32(std::vector<uint8_t>& bytes, uint32_t value);

// Writes bytes to path whole; false when the file cannot be written or closed.
bool WriteBytes(const std::string& path, std::span<const uint8_t> bytes);

bool WritePackFile(const std::string& path, std::span<const Entry> entries);

}  // namespace pack
