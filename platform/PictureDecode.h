#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Picture.h"

// The any-format picture decoder: PNG, JPEG or BMP, told apart by their first
// bytes, never by the file name. Stored colours arrive exact (no gamma
// transform); pictures without alpha get alpha 0xFF.
namespace plat {

enum class PictureFormat { Unknown, Png, Jpeg, Bmp };

PictureFormat SniffPicture(const uint8_t* data, size_t size);

// False for unknown formats, damaged or truncated data and sizes above
// kMaxPictureSide; out is then empty.
bool DecodePicture(const uint8_t* data, size_t size, Picture& out);
bool LoadPicture(const std::string& path, Picture& out);

}  // namespace plat
