/*
 * Moves record fields between an open file and typed values, with actors calling one method per
 * field in record order. The wider types are built on the u16, u32 and byte calls, which pass
 * straight to the file, and the checks sit in the layers above. ReadPictureName adds its test to
 * ReadName, which adds its own to ReadString. A failed read leaves the caller's value alone, but
 * the file position may have moved.
 */
#include "actors/RecordFile.h"

#include <cmath>
#include <cstring>

#include "platform/Files.h"

int CRecordFile::ReadBytes(void* data, std::size_t size) {
    if (size == 0) return 1;
    return file->Read(data, size) ? 1 : 0;
}

int CRecordFile::WriteBytes(const void* data, std::size_t size) {
    if (size == 0) return 1;
    return file->Write(data, size) ? 1 : 0;
}

int CRecordFile::ReadU16(uint16_t& value) { return file->ReadU16(&value) ? 1 : 0; }

int CRecordFile::ReadS16(int16_t& value) {
    uint16_t raw = 0;
    if (!ReadU16(raw)) return 0;
    // The same 16 bits seen as signed: 0xFFFF becomes -1.
    value = static_cast<int16_t>(raw);
    return 1;
}

int CRecordFile::ReadU32(uint32_t& value) { return file->ReadU32(&value) ? 1 : 0; }

int CRecordFile::ReadS32(int32_t& value) {
    uint32_t raw = 0;
    if (!ReadU32(raw)) return 0;
    value = static_cast<int32_t>(raw);
    return 1;
}

int CRecordFile::ReadF32(float& value) {
    uint32_t raw = 0;
    if (!ReadU32(raw)) return 0;
    float f;
    std::memcpy(&f, &raw, sizeof f);
    // Infinities and NaN are refused here, so they cannot spread into later arithmetic through a
    // record.
    if (!std::isfinite(f)) return 0;
    value = f;
    return 1;
}

int CRecordFile::ReadString(std::string& value, std::size_t limit) {
    uint16_t length = 0;
    if (!ReadU16(length)) return 0;
    if (length > limit) return 0;
    if (length == 0) return 1;
    // Read into a local buffer first, so a short read does not leave value half filled.
    std::string bytes(length, '\0');
    if (!ReadBytes(bytes.data(), length)) return 0;
    // What was read is a C string: it ends at its first zero byte.
    bytes.resize(std::strlen(bytes.c_str()));
    value = bytes;
    return 1;
}

int CRecordFile::ReadName(std::string& value, std::size_t limit) {
    std::string name;
    if (!ReadString(name, limit)) return 0;
    if (name.empty()) return 1;
    // A name from a record names a file in the cache directory and nothing else.
    if (!plat::IsPlainFileName(name)) return 0;
    value = name;
    return 1;
}

int CRecordFile::ReadPictureName(std::string& value, std::size_t limit) {
    std::string name;
    if (!ReadName(name, limit)) return 0;
    if (!name.empty() && barredPicture != nullptr && barredPicture(name)) {
        refusedPicture = name;
        return 0;
    }
    if (!name.empty()) value = name;
    return 1;
}

int CRecordFile::ReadRect(RECT& value) {
    // All four are read before any is stored, so a failure never leaves a mixed rectangle.
    int16_t left = 0, right = 0, top = 0, bottom = 0;
    if (!ReadS16(left) || !ReadS16(right) || !ReadS16(top) || !ReadS16(bottom)) return 0;
    value.left = left;
    value.right = right;
    value.top = top;
    value.bottom = bottom;
    return 1;
}

int64_t CRecordFile::Tell() const { return file->Tell(); }

int CRecordFile::Seek(int64_t position) { return file->Seek(position) ? 1 : 0; }

// Skips by reading, which makes running past the end of the file a failure. A count of 600 is read
// as 256, 256 and 88.
int CRecordFile::Skip(std::size_t count) {
    unsigned char scratch[256];
    while (count > 0) {
        const std::size_t n = count < sizeof scratch ? count : sizeof scratch;
        if (!ReadBytes(scratch, n)) return 0;
        count -= n;
    }
    return 1;
}

// Keeps the low 16 bits: -5 is stored as 0xFFFB, which ReadS16 turns back into -5, while 70000
// would come back as 4464.
int CRecordFile::WriteU16(int32_t value) {
    return file->WriteU16(static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFF)) ? 1 : 0;
}

int CRecordFile::WriteU32(uint32_t value) { return file->WriteU32(value) ? 1 : 0; }

int CRecordFile::WriteS32(int32_t value) { return WriteU32(static_cast<uint32_t>(value)); }

int CRecordFile::WriteF32(float value) {
    uint32_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    return WriteU32(raw);
}

int CRecordFile::WriteString(const std::string& value) {
    // Refused before anything is written; the 16-bit length would wrap and no longer match the
    // bytes after it.
    if (value.size() > 0xFFFF) return 0;
    if (!WriteU16(static_cast<int32_t>(value.size()))) return 0;
    return WriteBytes(value.data(), value.size());
}

int CRecordFile::WriteRect(const RECT& value) {
    return WriteU16(value.left) && WriteU16(value.right) && WriteU16(value.top) && WriteU16(value.bottom) ? 1 : 0;
}
