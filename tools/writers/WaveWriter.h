#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// RIFF WAVE files of 16-bit PCM samples, as the sound pack carries them.
namespace wave {

constexpr int kSampleRate = 22050;

// A complete file: "RIFF" header, "fmt " chunk (PCM), "data" chunk.
// Interleaved samples when channels > 1.
std::vector<uint8_t> EncodeWave(std::span<const int16_t> samples, int channels = 1,
                                int sampleRate = kSampleRate);

// Writes EncodeWave's bytes to path; false when the file cannot be written.
bool WriteWaveFile(const std::string& path, std::span<const int16_t> samples, int channels = 1,
                   int sampleRate = kSampleRate);

}  // namespace wave
