// WAVE loading, as the sound engine asks for it (stereo at the device rate):
// a sound that loads has whole stereo frames and no more than the file could
// hold; one that does not leaves no samples.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::vector<int16_t> samples(5, 1);
    const bool ok = plat::DecodeWave(std::span<const uint8_t>(data, size), 2, plat::kAudioRate, &samples);
    if (!ok) {
        FUZZ_CHECK(samples.empty());
        return 0;
    }
    FUZZ_CHECK(!samples.empty());
    FUZZ_CHECK(samples.size() % 2 == 0);
    // At worst one bit a sample at the lowest rate of 1000 Hz, mono: each
    // input bit becomes at most 23 device frames of two 16-bit samples.
    FUZZ_CHECK(samples.size() <= size * 8 * 23 * 2 + 64);
    return 0;
}
