#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Picture.h"

// Picture writers for the data generator and the tests. Output is a pure
// function of the pixels (no time stamps, fixed compression settings), so
// generated packs are byte-identical from run to run.
namespace plat {

// PNG, 8 bits per channel: RGB, or RGBA when withAlpha is set.
bool EncodePng(const Picture& picture, std::vector<uint8_t>& out, bool withAlpha = false);
// Baseline JPEG (JFIF, 4:2:0), quality 1..100. Alpha is dropped.
bool EncodeJpeg(const Picture& picture, std::vector<uint8_t>& out, int quality = 90);
// Windows BMP, 24 bits per pixel, rows bottom-up, each padded to 4 bytes.
bool EncodeBmp(const Picture& picture, std::vector<uint8_t>& out);

// The same, written to a file: a temporary file beside it that is renamed
// over the target once every write and the close succeeded.
bool SavePng(const std::string& path, const Picture& picture, bool withAlpha = false);
bool SaveJpeg(const std::string& path, const Picture& picture, int quality = 90);
bool SaveBmp(const std::string& path, const Picture& picture);

// Writes bytes to path the same careful way.
bool SaveBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace plat
