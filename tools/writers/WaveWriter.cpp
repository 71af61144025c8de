/*
 * Builds a complete 16-bit PCM wave file in memory, header first and samples after, then writes it
 * in one call. The small Put helpers append each field in little-endian order, so the order of the
 * calls is the file's layout.
 */
#include "tools/writers/WaveWriter.h"

#include <cstdio>

namespace wave {
namespace {

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(tag[i]));
    }
}

}  // namespace

std::vector<uint8_t> EncodeWave(std::span<const int16_t> samples, int channels, int sampleRate) {
    // samples counts the values of all channels together, so the channel count does not enter
    // here.
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const uint32_t blockAlign = static_cast<uint32_t>(channels) * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the "fmt " chunk and
    // 8 for the "data" header make 36.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, static_cast<uint32_t>(channels));
    PutU32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second: mono at 22050 gives 44100.
    PutU32(out, static_cast<uint32_t>(sampleRate) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (int16_t s : samples) {
        // The cast keeps the two's complement bits, so -1 is stored as FF FF.
        PutU16(out, static_cast<uint16_t>(s));
    }
    return out;
}

bool WriteWaveFile(const std::string& path, std::span<const int16_t> samples, int channels,
                   int sampleRate) {
    const std::vector<uint8_t> bytes = EncodeWave(samples, channels, sampleRate);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closes even after a short write, so the handle is released either way.
    const bool closed = std::fclose(f) == 0;
    return written && closed;
}

}  // namespace wave
