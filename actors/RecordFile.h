#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Types.h"

namespace plat {
class File;
}

// The little-endian fields of level and save records, read from or written to
// one open file. Every read is checked: a short read, a length beyond its
// field's limit or a non-finite float answers 0 and leaves the target as it
// was. Every write answers 0 when it does not complete.
class CRecordFile {
public:
    explicit CRecordFile(plat::File& file) : file(&file) {}

    int ReadU16(uint16_t& value);
    // Coordinates are kept as signed 16-bit values, so a negative one
    // survives a save.
    int ReadS16(int16_t& value);
    int ReadS32(int32_t& value);
    int ReadU32(uint32_t& value);
    int ReadF32(float& value);
    // A u16 length and that many bytes without terminator. Length 0 reads
    // nothing and leaves value as it was; a length above limit fails.
    int ReadString(std::string& value, std::size_t limit);
    // ReadString for a file name: also refuses a name that could leave its
    // directory (path separator, "..", control bytes).
    int ReadName(std::string& value, std::size_t limit);
    // ReadName for a picture: also refuses a name the reader of the file has
    // barred (RefusePictures), and keeps that name for its message.
    int ReadPictureName(std::string& value, std::size_t limit);
    // Pictures a record of this file may not name; null bars none.
    void RefusePictures(bool (*barred)(const std::string& name)) { barredPicture = barred; }
    // The barred name a read met, empty when none.
    const std::string& RefusedPicture() const { return refusedPicture; }
    // Stored left, right, top, bottom as signed 16-bit values.
    int ReadRect(RECT& value);
    int Skip(std::size_t count);
    // The file position (-1 when unknown), and back to one Tell gave, for
    // a reader that has to look ahead into a record.
    int64_t Tell() const;
    int Seek(int64_t position);

    // 16-bit fields are written from the low 16 bits of the value.
    int WriteU16(int32_t value);
    int WriteS32(int32_t value);
    int WriteU32(uint32_t value);
    int WriteF32(float value);
    // Length without terminator, then the bytes (none for an empty string).
    int WriteString(const std::string& value);
    int WriteRect(const RECT& value);

    int ReadBytes(void* data, std::size_t size);
    int WriteBytes(const void* data, std::size_t size);

private:
    plat::File* file;
    bool (*barredPicture)(const std::string& name) = nullptr;
    std::string refusedPicture;
};
