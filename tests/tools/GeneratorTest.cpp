/*
 * Checks what the generator writes: the packs are the same on every run and list the catalogue in
 * order, an unwritable directory is reported, and the sounds are well-formed WAVE data that is
 * quiet at its edges. The files go to scratch directories and are read back as raw bytes. Pack and
 * WAVE fields are then picked out with U16 and U32 rather than with the generator's own code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "support/ScratchDir.h"
#include "tools/Generator.h"
#include "tools/writers/WaveWriter.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector, not an error, so callers compare or check
// the content.
std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads a little-endian value: 0C 00 00 00 gives 12. Four bytes must be there from at on; callers
// check the size first. The casts come before the shifts because a byte of 0x80 or more shifted by
// 24 does not fit an int.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// Needs two bytes from at on, low byte first: 22 56 in hex gives 0x5622, which is 22050.
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Names of a pack's entries, in order; empty with a failure when it is damaged.
std::vector<std::string> PackNames(const std::vector<uint8_t>& b) {
    std::vector<std::string> names;
    EXPECT_GE(b.size(), 6u);
    if (b.size() < 6 || b[0] != 'P' || b[1] != 'K') {
        ADD_FAILURE() << "not a pack";
        return names;
    }
    // After "PK" and the entry count, each entry is a name length, the name, a data length and the
    // data. One entry with a 5-byte name and 10 bytes of data ends at 6 + 4 + 5 + 4 + 10 = 29.
    const uint32_t count = U32(b, 2);
    size_t at = 6;
    for (uint32_t i = 0; i < count; ++i) {
        if (at + 4 > b.size()) break;
        const uint32_t n = U32(b, at);
        at += 4;
        // The name and the length after it must both fit before they are read. Leaving early makes
        // the count check below fail, so a cut-off pack is still noticed.
        if (at + n + 4 > b.size()) break;
        names.emplace_back(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
        at += n;
        const uint32_t m = U32(b, at);
        // Skips the data without looking at it. A length that runs past the end shows up in the
        // final comparison with the pack's size.
        at += 4 + m;
    }
    EXPECT_EQ(names.size(), count);
    EXPECT_EQ(at, b.size()) << "the pack ends after its last entry";
    return names;
}


// Writes the data twice into separate directories and compares the files byte for byte, then
// checks the packs' entries against the catalogue.
TEST(Generator, PacksAreByteIdenticalFromRunToRun) {
    ScratchDir a;
    ScratchDir b;
    ASSERT_FALSE(a.path().empty());
    std::string error;
    ASSERT_EQ(gen::WriteGameData(a.path(), &error), 1) << error;
    ASSERT_EQ(gen::WriteGameData(b.path(), &error), 1) << error;
    // Every file written (the packs and whatever else the game is given).
    int files = 0;
    for (const fs::directory_entry& f : fs::directory_iterator(a.path())) {
        const std::string name = f.path().filename().string();
        const std::vector<uint8_t> first = ReadAll(f.path());
        // Must not be empty: a file missing from the second run also reads as empty and would
        // compare equal.
        EXPECT_FALSE(first.empty()) << name;
        EXPECT_TRUE(first == ReadAll(fs::path(b / name))) << name << " differs between two runs";
        ++files;
    }
    EXPECT_TRUE(fs::exists(a / "g.pk"));
    EXPECT_TRUE(fs::exists(a / "s.pk"));
    // The loop only visits the first directory; equal counts rule out extra files in the second.
    EXPECT_EQ(files, std::distance(fs::directory_iterator(b.path()), fs::directory_iterator()));
    // Each pack holds its half of the catalogue, in catalogue order.
    const gen::Catalogue cat = gen::GameCatalogue();
    std::vector<std::string> pictures;
    for (const gen::PictureEntry& e : cat.Pictures()) pictures.push_back(e.name);
    std::vector<std::string> sounds;
    for (const gen::SoundEntry& e : cat.Sounds()) sounds.push_back(e.name);
    EXPECT_EQ(PackNames(ReadAll(a / "g.pk")), pictures);
    EXPECT_EQ(PackNames(ReadAll(a / "s.pk")), sounds);
    for (const std::string& name : pictures) {
        EXPECT_LE(name.size(), 255u);
        EXPECT_EQ(name.find('/'), std::string::npos);
    }
}

TEST(Generator, ReportsADirectoryItCannotWriteTo) {
    ScratchDir a;
    // The parent directories do not exist either, so opening the first pack fails and the message
    // has to name it.
    const std::string missing = a / "no/such/dir";
    std::string error;
    EXPECT_EQ(gen::WritePacks(gen::StandardCatalogue(), missing, &error), 0);
    EXPECT_NE(error.find("g.pk"), std::string::npos) << error;
}

// Six samples in two channels are three frames of 4 bytes, so 12 bytes of data follow the 44-byte
// header. The RIFF size leaves out its first 8 bytes: 56 - 8 = 48.
TEST(WaveWriter, WritesAPlainPcmHeader) {
    const std::vector<int16_t> samples = {0, 1000, -1000, 32767, -32768, 5};
    const std::vector<uint8_t> w = wave::EncodeWave(samples, 2, 22050);
    ASSERT_EQ(w.size(), 44u + 12u);
    EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
    EXPECT_EQ(U32(w, 4), w.size() - 8);
    EXPECT_EQ(std::string(w.begin() + 8, w.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(U32(w, 16), 16u);
    EXPECT_EQ(U16(w, 20), 1);       // PCM
    EXPECT_EQ(U16(w, 22), 2);       // channels
    EXPECT_EQ(U32(w, 24), 22050u);  // rate
    EXPECT_EQ(U32(w, 28), 22050u * 4);
    EXPECT_EQ(U16(w, 32), 4);       // block
    EXPECT_EQ(U16(w, 34), 16);      // bits
    EXPECT_EQ(std::string(w.begin() + 36, w.begin() + 40), "data");
    EXPECT_EQ(U32(w, 40), 12u);
    // Sample 4 starts at byte 52; the lowest 16-bit value must come back with its sign.
    EXPECT_EQ(static_cast<int16_t>(U16(w, 44 + 2 * 4)), -32768);
}

// Every sound: a RIFF WAVE of 16-bit mono PCM at 22,050 Hz that starts and
// ends quietly; the loops join end to start without a jump.
TEST(Sounds, AreQuietAtTheEdgesAndLoopsJoinSmoothly) {
    const gen::Catalogue cat = gen::StandardCatalogue();
    const std::vector<std::string> loops = {"l2_snd.wav", "l3_snd.wav", "l4_snd.wav", "l5_snd.wav",
                                            "door_move.wav", "fire.wav",  "waterfall.wav", "water.wav"};
    for (const gen::SoundEntry& e : cat.Sounds()) {
        SCOPED_TRACE(e.name);
        const std::vector<uint8_t> w = gen::EncodeSound(e);
        // The header and at least one sample, so that the first and last samples read below exist.
        ASSERT_GE(w.size(), 46u);
        EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
        EXPECT_EQ(U16(w, 20), 1);
        EXPECT_EQ(U16(w, 22), 1);
        EXPECT_EQ(U32(w, 24), 22050u);
        EXPECT_EQ(U16(w, 34), 16);
        const uint32_t bytes = U32(w, 40);
        ASSERT_EQ(bytes + 44, w.size());
        const size_t n = bytes / 2;
        const double seconds = static_cast<double>(n) / 22050.0;
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, 6.0);
        std::vector<int> s(n);
        int peak = 0;
        int biggestStep = 0;
        for (size_t i = 0; i < n; ++i) {
            s[i] = static_cast<int16_t>(U16(w, 44 + 2 * i));
            peak = std::max(peak, std::abs(s[i]));
            // The largest jump between neighbouring samples, later the measure for a loop's seam.
            if (i > 0) biggestStep = std::max(biggestStep, std::abs(s[i] - s[i - 1]));
        }
        EXPECT_GT(peak, 2000) << "audible";
        // The sound device's own reader takes it, converted to the device's
        // 22,050 Hz stereo.
        std::vector<int16_t> device;
        ASSERT_TRUE(plat::DecodeWave(w, 2, 22050, &device));
        // The rate stays the same and each mono sample becomes a left and right pair, hence twice
        // the count.
        EXPECT_EQ(device.size(), 2 * n);
        if (std::find(loops.begin(), loops.end(), e.name) != loops.end()) {
            // Going from the last sample back to the first may jump no further than the sound does
            // somewhere inside itself.
            EXPECT_LE(std::abs(s[n - 1] - s[0]), biggestStep) << "the loop's seam clicks";
        } else {
            // A one-shot sound starts from silence and ends in it, so its edges must stay near
            // zero: under 1000 of 32767, about 3 percent.
            EXPECT_LT(std::abs(s[0]), 1000);
            EXPECT_LT(std::abs(s[n - 1]), 1000);
        }
    }
}

}  // namespace
