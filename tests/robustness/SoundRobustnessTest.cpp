// Damaged and hostile WAVE files: the decoder and the sound engine's load
// through the pack either refuse them or give playable samples.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Mutate.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/HeadlessPlatform.h"
#include "sound/SoundEngine.h"
#include "support/ScratchDir.h"
#include "tools/writers/PackWriter.h"
#include "tools/writers/WaveWriter.h"

namespace robust {
namespace {

// Noise of 600 frames from a fixed seed, as 16-bit samples. The tests patch the result by
// position, so they count on a 44-byte header with the format chunk's length at 16, its fields
// from 20, the "data" tag at 36 and its length at 40.
Bytes Pcm(int channels = 1) {
    std::vector<int16_t> samples(600 * static_cast<std::size_t>(channels));
    Rng rng(3);
    for (int16_t& s : samples) s = static_cast<int16_t>(rng.Next());
    return wave::EncodeWave(samples, channels);
}

// Appends exactly four characters and no terminator, so shorter tags need padding by the caller,
// as in "fmt " with its space.
void Tag(Bytes& b, const char* four) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(four[i]));
}
void U16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// Low half first, and U16 puts the low byte first: 0x12345678 becomes 78 56 34 12, the byte order
// RIFF requires.
void U32(Bytes& b, uint32_t v) {
    U16(b, static_cast<uint16_t>(v));
    U16(b, static_cast<uint16_t>(v >> 16));
}

// A compressed WAVE by hand: the header fields as given and noise for data.
// IMA ADPCM (0x11) carries samples per block; MS ADPCM (2) also its
// coefficient table.
Bytes Adpcm(uint16_t format, uint16_t channels, uint16_t blockAlign, uint16_t samplesPerBlock, uint16_t coefficients) {
    Bytes fmt;
    U16(fmt, format);
    U16(fmt, channels);
    U32(fmt, 22050);
    U32(fmt, 11100);
    U16(fmt, blockAlign);
    U16(fmt, 4);
    if (format == 2) {
        // The length of the extension that follows this field: two 16-bit fields and seven
        // coefficient pairs of four bytes, 4 + 28 = 32. It is what is really written, whatever
        // count the caller claims.
        U16(fmt, static_cast<uint16_t>(4 + 4 * 7));
        U16(fmt, samplesPerBlock);
        // The claimed count is written as given while the table below keeps its seven pairs. A
        // count of 0xFFFF thus announces far more coefficients than the chunk holds.
        U16(fmt, coefficients);
        static const int16_t kCoef[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
        for (const auto& c : kCoef) {
            U16(fmt, static_cast<uint16_t>(c[0]));
            U16(fmt, static_cast<uint16_t>(c[1]));
        }
    } else {
        U16(fmt, 2);
        U16(fmt, samplesPerBlock);
    }
    Bytes data(2048);
    // Seeded by the format, so files of one format share their noise and differ in the header
    // fields alone.
    Rng rng(format);
    for (uint8_t& d : data) d = static_cast<uint8_t>(rng.Next());
    Bytes b;
    Tag(b, "RIFF");
    // The RIFF length leaves out its own tag and length field, eight bytes. For IMA the format
    // chunk has 20 bytes, so this is 4 + 8 + 20 + 8 + 2048 = 2088 in a file of 2096.
    U32(b, static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + data.size()));
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    U32(b, static_cast<uint32_t>(fmt.size()));
    b.insert(b.end(), fmt.begin(), fmt.end());
    Tag(b, "data");
    U32(b, static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Crosses the extreme values of the fields instead of changing one at a time, since block size,
// channels and samples per block have to agree with each other. A few combinations are consistent,
// such as IMA with one channel, 256 and 505, so a mutant from here may also decode.
std::vector<Mutant> HostileAdpcm() {
    std::vector<Mutant> out;
    for (uint16_t format : {uint16_t{0x11}, uint16_t{2}})
        for (uint16_t channels : {1, 2, 0xFFFF})
            for (uint16_t blockAlign : {0, 256, 0xFFFF})
                for (uint16_t perBlock : {0, 505, 0xFFFF})
                    for (uint16_t coefficients : {uint16_t{7}, uint16_t{0xFFFF}}) {
                        // The IMA header has no coefficient count, so the second value would only
                        // repeat the same file. That leaves 27 IMA and 54 MS mutants.
                        if (format == 0x11 && coefficients != 7) continue;
                        out.push_back({"adpcm " + std::to_string(format) + " ch " + std::to_string(channels) +
                                           " align " + std::to_string(blockAlign) + " per block " +
                                           std::to_string(perBlock) + " coef " + std::to_string(coefficients),
                                       Adpcm(format, channels, blockAlign, perBlock, coefficients)});
                    }
    return out;
}

// Changes one header field per mutant and leaves the rest valid, so a wrong answer points at that
// field. The table gives 51 mutants and the overlong chunk one more.
std::vector<Mutant> HostileWaves() {
    std::vector<Mutant> out;
    const Bytes valid = Pcm();
    struct Field {
        std::size_t at;
        bool wide;
        std::vector<uint32_t> values;
        const char* name;
    };
    // Positions count from the start of the file and hold only for the plain header that Pcm
    // gives. A wide field has four bytes, the others two; writing four at 22 would spoil the rate
    // at 24 along with the channels.
    const Field kFields[] = {
        {4, true, {0, 4, 0x7FFFFFFF, 0xFFFFFFFF}, "riff size"},
        {16, true, {0, 2, 14, 15, 0xFFFF, 0x7FFFFFFF, 0xFFFFFFFF}, "fmt size"},
        {20, false, {0, 2, 3, 6, 7, 0x11, 0x55, 0xFFFE, 0xFFFF}, "format"},
        {22, false, {0, 3, 8, 9, 255, 0xFFFF}, "channels"},
        {24, true, {0, 1, 999, 384001, 0x7FFFFFFF, 0xFFFFFFFF}, "rate"},
        {28, true, {0, 0xFFFFFFFF}, "byte rate"},
        {32, false, {0, 1, 3, 0xFFFF}, "block align"},
        {34, false, {0, 1, 7, 8, 24, 32, 64, 0xFFFF}, "bits"},
        {40, true, {0, 1, 3, 0x7FFFFFFF, 0xFFFFFFFF}, "data size"},
    };
    for (const Field& f : kFields)
        for (uint32_t v : f.values) {
            Bytes b = valid;
            if (f.wide)
                PutLe32(b, f.at, v);
            else
                PutLe16(b, f.at, static_cast<uint16_t>(v));
            out.push_back({std::string("wave ") + f.name + " " + std::to_string(v), b});
        }
    // A chunk whose length runs past the end, before "data".
    Bytes extra(valid.begin(), valid.begin() + 36);
    // Goes in at 36, where the format chunk ends (12 + 8 + 16). Its contents would start at 44,
    // and 44 + 0xFFFFFFF0 wraps to 28 in 32 bits, so a reader adding without care would land back
    // inside the header instead of past the end.
    Tag(extra, "LIST");
    U32(extra, 0xFFFFFFF0u);
    extra.insert(extra.end(), valid.begin() + 36, valid.end());
    out.push_back({"chunk past the end", extra});
    return out;
}

// The contract of a decode: success gives at least one sample and whole frames, failure gives an
// empty vector. The channels are those asked of the decoder, not those in the file, and must not
// be zero. The checks do not abort, so one bad mutant does not hide the next.
void ExpectSane(const Mutant& m, bool ok, const std::vector<int16_t>& samples, int channels) {
    if (ok) {
        EXPECT_FALSE(samples.empty()) << m.what;
        EXPECT_EQ(samples.size() % static_cast<std::size_t>(channels), 0u) << m.what;
    } else {
        EXPECT_TRUE(samples.empty()) << m.what;
    }
}

// Does not say which mutants must be refused, as a flipped sample byte leaves a good file; it
// checks that result and samples agree. The tests below pin down single refusals.
TEST(SoundRobustness, DamagedWavesAreRefusedOrPlayable) {
    std::vector<Mutant> mutants = Cuts(Pcm(), 100);
    Append(mutants, Flips(Pcm(), 61, 80));
    Append(mutants, Flips(Pcm(2), 62, 40, 12));
    // The undamaged headers here are consistent. A mono IMA block of 256 bytes holds (256 - 4) * 2
    // + 1 = 505 samples, a mono MS block (256 - 7) * 2 + 2 = 500, and a stereo IMA block of 512
    // again 505 per channel.
    Append(mutants, Cuts(Adpcm(0x11, 1, 256, 505, 7), 30));
    Append(mutants, Flips(Adpcm(2, 1, 256, 500, 7), 63, 40, 12));
    Append(mutants, Flips(Adpcm(0x11, 2, 512, 505, 7), 64, 40, 12));
    Append(mutants, HostileWaves());
    Append(mutants, HostileAdpcm());
    for (const Mutant& m : mutants) {
        // A fresh vector for each mutant, so samples of an earlier success cannot pass for this
        // one's.
        std::vector<int16_t> samples;
        const bool ok = plat::DecodeWave(m.bytes, 2, 22050, &samples);
        ExpectSane(m, ok, samples, 2);
    }
}

TEST(SoundRobustness, ASoundOfAnImplausibleRateIsRefused) {
    // At 1 Hz a kilobyte of samples would resample into ten minutes of sound.
    for (uint32_t rate : {0u, 1u, 999u, 384001u, 0x7FFFFFFFu}) {
        Bytes b = Pcm();
        PutLe32(b, 24, rate);
        // Two bytes per mono frame, so the byte rate is kept in step and the rate itself is the
        // one implausible field. The largest, 0x7FFFFFFF, doubles to 0xFFFFFFFE and still fits.
        PutLe32(b, 28, rate * 2);
        std::vector<int16_t> samples;
        EXPECT_FALSE(plat::DecodeWave(b, 2, 22050, &samples)) << rate;
        EXPECT_TRUE(samples.empty()) << rate;
    }
    // The limits are inclusive: 1000 and 384000 play, while their neighbours 999 and 384001 are
    // refused above.
    for (uint32_t rate : {1000u, 8000u, 384000u}) {
        Bytes b = Pcm();
        PutLe32(b, 24, rate);
        PutLe32(b, 28, rate * 2);
        std::vector<int16_t> samples;
        EXPECT_TRUE(plat::DecodeWave(b, 2, 22050, &samples)) << rate;
    }
}

TEST(SoundRobustness, AChunkThatRunsPastTheEndIsRefused) {
    const Bytes valid = Pcm();
    // The data chunk's length (a claim of 4 GiB in a file of a kilobyte would
    // be allocated whole), then the format chunk's.
    for (std::size_t at : {std::size_t{40}, std::size_t{16}})
        for (uint32_t length : {static_cast<uint32_t>(valid.size()), 0x7FFFFFFFu, 0xFFFFFFFFu}) {
            Bytes b = valid;
            // Even the smallest claim, the size of the whole file, is too long at both places:
            // 1244 bytes are claimed where 1200 follow the data length and 1224 the format length.
            PutLe32(b, at, length);
            std::vector<int16_t> samples;
            EXPECT_FALSE(plat::DecodeWave(b, 2, 22050, &samples)) << at << " " << length;
            EXPECT_TRUE(samples.empty());
        }
    // A chunk of odd length before the data is padded to an even offset and
    // skipped; a complete file still plays.
    Bytes padded(valid.begin(), valid.begin() + 36);
    Tag(padded, "LIST");
    // The length counts the three letters but not the pad byte. The contents start at 44 and end
    // at 47, and the next chunk begins at 48; a reader that forgets the padding looks for "data"
    // one byte early.
    U32(padded, 3);
    padded.insert(padded.end(), {'a', 'b', 'c', 0});
    padded.insert(padded.end(), valid.begin() + 36, valid.end());
    std::vector<int16_t> samples;
    EXPECT_TRUE(plat::DecodeWave(padded, 2, 22050, &samples));
    // 600 mono frames on two output channels; the skipped chunk adds nothing.
    EXPECT_EQ(samples.size(), 1200u);
}

// Takes the damaged files the way the game's sounds go: packed, looked up by name, loaded, played
// and freed. A refusal is an accepted outcome; a sound that does load must work through all the
// later calls.
TEST(SoundRobustness, TheEngineRefusesDamagedSoundsFromThePack) {
    ScratchDir scratch;
    ASSERT_FALSE(scratch.path().empty());
    // Ends in a slash because file names are appended to it directly further down.
    const std::string cache = scratch / "cache/";
    ASSERT_TRUE(plat::MakeDirectory(cache));

    std::vector<Mutant> mutants = Cuts(Pcm(), 6);
    Append(mutants, Flips(Pcm(), 71, 10));
    Append(mutants, HostileWaves());
    std::vector<pack::Entry> entries;
    for (std::size_t i = 0; i < mutants.size(); ++i)
        entries.push_back({"s" + std::to_string(i) + ".wav", mutants[i].bytes});
    ASSERT_TRUE(pack::WritePackFile(scratch / "s.pk", entries));

    plat::HeadlessPlatform::Options options;
    options.audio = true;
    plat::HeadlessPlatform host(options);
    CSoundEngine engine(host);
    ASSERT_EQ(engine.Init(nullptr, 2, 2, 22050, 16), 1);
    engine.SetCacheDir(cache);
    ASSERT_EQ(engine.OpenPack(scratch / "s.pk"), 1);

    // Names that could leave the cache never reach a path.
    for (const char* bad : {"../s.pk", "/s0.wav", "sub/s0.wav", "..", "s0\n.wav"})
        EXPECT_EQ(engine.LoadSound(bad), CSoundEngine::InvalidId) << bad;

    int loaded = 0;
    for (const pack::Entry& e : entries) {
        const int id = engine.LoadSound(e.name);
        if (id == CSoundEngine::InvalidId) continue;
        ++loaded;
        EXPECT_EQ(engine.Play(id, 1), 1) << e.name;
        // Time passes on the fake clock, so checking that the sound still plays 20 ms later costs
        // no real wait.
        host.GetFakeClock().AdvanceMilliseconds(20);
        EXPECT_EQ(engine.IsPlaying(id), 1) << e.name;
        EXPECT_EQ(engine.FreeSound(id), 1) << e.name;
        plat::RemoveFile(cache + e.name);  // a small cache keeps its scans quick
    }
    // Guards against an empty success: an engine that refused everything would skip all the checks
    // in the loop.
    EXPECT_GT(loaded, 0);  // the undamaged cuts' longer neighbours still play
}

}  // namespace
}  // namespace robust
