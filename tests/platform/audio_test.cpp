// WAVE loading and the headless audio device: clips on the mixer, moved on
// by the fake clock, with the log of clip calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "tools/writers/PackWriter.h"
#include "tools/writers/WaveWriter.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// Builds a mono WAVE file in memory with every sample at the same value. At the default rate 22050
// frames last one second.
std::vector<uint8_t> MonoWave(int frames, int rate = plat::kAudioRate, int16_t value = 1000) {
    std::vector<int16_t> samples(static_cast<std::size_t>(frames), value);
    return wave::EncodeWave(samples, 1, rate);
}

TEST(WaveDecode, MonoBecomesStereoAtTheDeviceRate) {
    const std::vector<int16_t> mono = {100, -200, 300, -400};
    std::vector<int16_t> out;
    ASSERT_TRUE(plat::DecodeWave(wave::EncodeWave(mono, 1), 2, plat::kAudioRate, &out));
    // Each mono sample is written twice, once for the left and once for the right channel.
    EXPECT_EQ(out, (std::vector<int16_t>{100, 100, -200, -200, 300, 300, -400, -400}));

    const std::vector<int16_t> stereo = {1, 2, 3, 4};
    ASSERT_TRUE(plat::DecodeWave(wave::EncodeWave(stereo, 2), 2, plat::kAudioRate, &out));
    // Channels and rate already match the request, so the samples come through unchanged.
    EXPECT_EQ(out, stereo);
}

TEST(WaveDecode, OtherRatesAreResampled) {
    // 11025 and 44100 are half and twice the device rate, while 8000 and 48000 give uneven ratios.
    // Passing the rate as the frame count makes each clip one second long.
    for (int rate : {8000, 11025, 44100, 48000}) {
        std::vector<int16_t> out;
        ASSERT_TRUE(plat::DecodeWave(MonoWave(rate, rate), 2, plat::kAudioRate, &out)) << rate;
        // One second of sound stays about one second long.
        EXPECT_NEAR(static_cast<double>(out.size()) / 2.0, 22050.0, 100.0) << rate;
        // An odd count would leave half a stereo frame and swap the channels of whatever follows.
        EXPECT_EQ(out.size() % 2, 0u);
    }
}

TEST(WaveDecode, DamagedFilesFailCleanly) {
    std::vector<int16_t> out;
    // The damage below relies on the plain layout of this file: "WAVE" at byte 8, the fmt length
    // at 16, the channel count at 22, the data length at 40 and the samples from 44.
    const std::vector<uint8_t> good = MonoWave(64);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"garbage", std::vector<uint8_t>(200, 0xAB)});
    // Twelve bytes are the RIFF header alone, without a single chunk.
    cases.push_back({"header only", std::vector<uint8_t>(good.begin(), good.begin() + 12)});
    cases.push_back({"no samples", wave::EncodeWave(std::vector<int16_t>{}, 1)});
    std::vector<uint8_t> wrongTag = good;
    wrongTag[8] = 'X';  // "WAVE"
    cases.push_back({"not a WAVE", wrongTag});
    std::vector<uint8_t> noChannels = good;
    noChannels[22] = 0;  // fmt channels
    noChannels[23] = 0;
    cases.push_back({"zero channels", noChannels});
    std::vector<uint8_t> hugeFmt = good;
    pack::PutU32(hugeFmt, 16, 0x7FFFFFF0u);  // fmt chunk length
    cases.push_back({"fmt length past the end", hugeFmt});
    // No RIFF header: SDL would take the bare "WAVE" form and size its buffer
    // by the data chunk's claim of 4 GiB, then play the four samples there are.
    std::vector<uint8_t> bare(good.begin() + 8, good.begin() + 44);
    // Dropping the first 8 bytes moves the data length from offset 40 to 32.
    pack::PutU32(bare, 32, 0xFFFFFFF0u);  // data chunk length
    bare.insert(bare.end(), good.begin() + 44, good.begin() + 48);
    // 36 bytes of header and 4 bytes of sample data.
    ASSERT_EQ(bare.size(), 40u);
    cases.push_back({"WAVE without RIFF", bare});
    std::vector<uint8_t> rf64 = good;
    rf64[0] = 'R', rf64[1] = 'F', rf64[2] = '6', rf64[3] = '4';
    cases.push_back({"RF64", rf64});
    for (const Case& c : cases) {
        // Filled beforehand, so the empty vector afterwards proves that a failed decode clears old
        // samples.
        out.assign(3, 1);
        EXPECT_FALSE(plat::DecodeWave(c.bytes, 2, plat::kAudioRate, &out)) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
    }
}

TEST(WaveDecode, DataLengthPastTheEndReadsOnlyWhatIsThere) {
    std::vector<uint8_t> bytes = MonoWave(64);
    pack::PutU32(bytes, 40, 0x7FFFFFF0u);  // data chunk length
    std::vector<int16_t> out;
    // Both outcomes are accepted, refusing the file or decoding what is there. Only more output
    // than the 64 mono frames can give, 64 x 2 = 128 samples, would be wrong.
    if (plat::DecodeWave(bytes, 2, plat::kAudioRate, &out)) {
        EXPECT_LE(out.size(), 128u);
    } else {
        EXPECT_TRUE(out.empty());
    }
}

TEST(WaveDecode, LoadReadsTheFileAndRefusesAMissingOne) {
    ScratchDir scratch;
    const std::string dir = scratch.path();
    const std::string path = dir + "mopsel_audio_load.wav";
    ASSERT_TRUE(pack::WriteBytes(path, MonoWave(10)));
    std::vector<int16_t> out;
    EXPECT_TRUE(plat::LoadWave(path, 2, plat::kAudioRate, &out));
    // Ten mono frames become 10 x 2 samples.
    EXPECT_EQ(out.size(), 20u);
    fs::remove(path);
    EXPECT_FALSE(plat::LoadWave(path, 2, plat::kAudioRate, &out));
    EXPECT_FALSE(plat::LoadWave(dir, 2, plat::kAudioRate, &out));  // a directory
}

// The devices in these tests follow the fixture's clock, so a clip ends only when a test moves the
// time on. As a member the clock outlives each of them.
class HeadlessAudio : public testing::Test {
protected:
    void SetUp() override {
        path = scratch / "mopsel_headless_clip.wav";
        // A tenth of a second.
        ASSERT_TRUE(pack::WriteBytes(path, MonoWave(2205)));
    }
    ScratchDir scratch;
    plat::FakeClock clock;
    std::string path;
};

TEST_F(HeadlessAudio, OneShotEndsAfterItsLengthInClockTime) {
    plat::HeadlessAudioDevice device(clock);
    std::unique_ptr<plat::AudioClip> clip = device.CreateClip(path, "beep.wav");
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->Play(false));
    clock.AdvanceMilliseconds(99);
    // The clip has 2205 frames at 22050 a second, exactly 100 ms: at 99 ms it still plays, and one
    // more millisecond ends it.
    EXPECT_TRUE(clip->IsPlaying());
    clock.AdvanceMilliseconds(1);
    EXPECT_FALSE(clip->IsPlaying());
    // Back at its start: the next play lasts the whole length again.
    ASSERT_TRUE(clip->Play(false));
    clock.AdvanceMilliseconds(99);
    EXPECT_TRUE(clip->IsPlaying());
}

TEST_F(HeadlessAudio, LoopedClipPlaysOnAndStopHoldsIt) {
    plat::HeadlessAudioDevice device(clock);
    auto clip = device.CreateClip(path, "loop.wav");
    ASSERT_NE(clip, nullptr);
    clip->Play(true);
    // 3.5 seconds is 35 times the clip's length, so only looping can keep it playing.
    clock.AdvanceSeconds(3.5);
    EXPECT_TRUE(clip->IsPlaying());
    EXPECT_TRUE(clip->Stop());
    clock.AdvanceSeconds(1.0);
    EXPECT_FALSE(clip->IsPlaying());
}

TEST_F(HeadlessAudio, TheLogHoldsEveryChangingCallByName) {
    plat::HeadlessAudioDevice device(clock);
    auto clip = device.CreateClip(path, "click.wav");
    ASSERT_NE(clip, nullptr);
    clip->Play(false);
    clip->Play(true);
    clip->IsPlaying();  // queries are not logged
    clip->Stop();
    clip->Rewind();
    clip->SetVolume(-300);
    // A volume above 0 is refused.
    EXPECT_FALSE(clip->SetVolume(5));  // refused: not logged
    // Destroying the clip is logged too, as the last entry, "free".
    clip.reset();
    const std::vector<std::string> expected = {"load", "play", "loop", "stop", "rewind", "volume", "free"};
    ASSERT_EQ(device.Calls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(device.Calls()[i].call, expected[i]);
        EXPECT_EQ(device.Calls()[i].name, "click.wav");
    }
    // Entry 5 is the accepted volume call, which keeps its argument.
    EXPECT_EQ(device.Calls()[5].value, -300);
}

TEST_F(HeadlessAudio, BadFilesMakeNoClip) {
    plat::HeadlessAudioDevice device(clock);
    const std::string bad = scratch / "mopsel_bad.wav";
    ASSERT_TRUE(pack::WriteBytes(bad, std::vector<uint8_t>(100, 7)));
    EXPECT_EQ(device.CreateClip(bad, "bad.wav"), nullptr);
    EXPECT_EQ(device.CreateClip(bad + ".missing", "missing.wav"), nullptr);
    // The log gets its "load" only for a clip that was really made.
    EXPECT_TRUE(device.Calls().empty());
    fs::remove(bad);
}

TEST_F(HeadlessAudio, ClipsOutlivingTheirDeviceDoNothing) {
    auto device = std::make_unique<plat::HeadlessAudioDevice>(clock);
    auto clip = device->CreateClip(path, "late.wav");
    ASSERT_NE(clip, nullptr);
    clip->Play(true);
    // The device goes first on purpose. The clip must notice this and answer false from then on
    // without touching the destroyed device.
    device.reset();
    EXPECT_FALSE(clip->IsPlaying());
    EXPECT_FALSE(clip->Play(false));
    clip.reset();  // no crash, nothing logged anywhere
}

}  // namespace
