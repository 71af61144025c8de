// The software mixer: play positions, looping, the end of a one-shot,
// volume and the saturating sum.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Mixer.h"

namespace {

using plat::Mixer;

// Frames 1, 2, 3, ... n as mono samples scaled by step.
std::vector<int16_t> Ramp(int frames, int step = 100) {
    std::vector<int16_t> s;
    for (int i = 1; i <= frames; ++i) s.push_back(static_cast<int16_t>(i * step));
    return s;
}

std::vector<int16_t> MixFrames(Mixer& m, std::size_t frames) {
    // The buffer starts with a value that is not silence, so a sample Mix fails to write shows up.
    // Its length is counted in samples, frames times channels.
    std::vector<int16_t> out(frames * static_cast<std::size_t>(m.Channels()), 12345);
    m.Mix(out.data(), frames);
    return out;
}

// A volume of -2000 gives 10^-1 = 0.1, and -600 gives 10^-0.3, about 0.5. At -10000 the formula
// would still leave 0.00001, but the result must be exactly 0, and below that it stays 0.
TEST(Mixer, GainIsTenToTheVolumeOverTwoThousandAndSilentAtTheBottom) {
    EXPECT_EQ(plat::GainFromVolume(0), 1.0f);
    EXPECT_EQ(plat::GainFromVolume(-10000), 0.0f);
    EXPECT_EQ(plat::GainFromVolume(-20000), 0.0f);
    EXPECT_NEAR(plat::GainFromVolume(-2000), 0.1f, 1e-6);
    EXPECT_NEAR(plat::GainFromVolume(-600), std::pow(10.0, -0.3), 1e-6);
}

// A sound that was added but not played is stopped: it adds nothing and its position does not
// move.
TEST(Mixer, NothingPlayingMixesSilence) {
    Mixer m(2);
    const int s = m.Add(std::vector<int16_t>{1000, 1000, 2000, 2000});
    ASSERT_GE(s, 0);
    for (int16_t v : MixFrames(m, 8)) EXPECT_EQ(v, 0);
    EXPECT_EQ(m.Position(s), 0u);
}

TEST(Mixer, LoopedSoundWrapsAndKeepsPlaying) {
    Mixer m(1);
    const int s = m.Add(Ramp(4));
    ASSERT_TRUE(m.Play(s, true));
    const std::vector<int16_t> out = MixFrames(m, 10);
    const std::vector<int16_t> expected = {100, 200, 300, 400, 100, 200, 300, 400, 100, 200};
    EXPECT_EQ(out, expected);
    EXPECT_TRUE(m.IsPlaying(s));
    // Ten frames over a length of four leave 10 - 2 * 4 = 2.
    EXPECT_EQ(m.Position(s), 2u);
}

TEST(Mixer, OneShotEndsBackAtItsStartAndPlaysAgainFromThere) {
    Mixer m(1);
    const int s = m.Add(Ramp(3));
    ASSERT_TRUE(m.Play(s, false));
    // The frames after the end must be silence within the same buffer.
    EXPECT_EQ(MixFrames(m, 5), (std::vector<int16_t>{100, 200, 300, 0, 0}));
    EXPECT_FALSE(m.IsPlaying(s));
    EXPECT_EQ(m.Position(s), 0u);

    // Ending exactly on the last frame of a buffer counts as the end too.
    ASSERT_TRUE(m.Play(s, false));
    EXPECT_EQ(MixFrames(m, 3), (std::vector<int16_t>{100, 200, 300}));
    // The end is noticed in the call that plays the last frame, not in the next one, so IsPlaying
    // is correct between two buffers.
    EXPECT_FALSE(m.IsPlaying(s));
    EXPECT_EQ(m.Position(s), 0u);
    ASSERT_TRUE(m.Play(s, false));
    EXPECT_EQ(MixFrames(m, 2), (std::vector<int16_t>{100, 200}));
}

// Stop works as a pause: Play goes on with frame 3. Only Rewind, or running to the end, returns to
// the start.
TEST(Mixer, StopKeepsThePositionAndRewindGoesBack) {
    Mixer m(1);
    const int s = m.Add(Ramp(6));
    m.Play(s, false);
    MixFrames(m, 2);
    ASSERT_TRUE(m.Stop(s));
    EXPECT_FALSE(m.IsPlaying(s));
    EXPECT_EQ(MixFrames(m, 2), (std::vector<int16_t>{0, 0}));
    m.Play(s, false);
    EXPECT_EQ(MixFrames(m, 2), (std::vector<int16_t>{300, 400}));
    // Rewinding a playing sound keeps it playing from the first frame.
    ASSERT_TRUE(m.Rewind(s));
    EXPECT_TRUE(m.IsPlaying(s));
    EXPECT_EQ(MixFrames(m, 2), (std::vector<int16_t>{100, 200}));
}

// The second Play neither restarts the sound nor moves it: from position 2 it plays 300 and 400,
// then wraps because it loops now.
TEST(Mixer, PlayOnAPlayingSoundOnlyChangesTheLooping) {
    Mixer m(1);
    const int s = m.Add(Ramp(4));
    m.Play(s, false);
    MixFrames(m, 2);
    m.Play(s, true);
    EXPECT_EQ(m.Position(s), 2u);
    EXPECT_TRUE(m.IsLooping(s));
    EXPECT_EQ(MixFrames(m, 4), (std::vector<int16_t>{300, 400, 100, 200}));
}

TEST(Mixer, BottomVolumeIsSilentButTheSoundGoesOnPlaying) {
    Mixer m(1);
    const int s = m.Add(std::vector<int16_t>(100, 32767));
    m.Play(s, true);
    ASSERT_TRUE(m.SetVolume(s, -10000));
    for (int16_t v : MixFrames(m, 50)) EXPECT_EQ(v, 0);
    EXPECT_TRUE(m.IsPlaying(s));
    // A silent sound still advances, so it comes back at the right place when its volume is
    // raised.
    EXPECT_EQ(m.Position(s), 50u);
    ASSERT_TRUE(m.SetVolume(s, -2000));
    // 32767 * 0.1 = 3276.7, which must be rounded and not cut off.
    EXPECT_EQ(MixFrames(m, 1)[0], 3277);
}

// The scale runs from -10000 to 0. A refused value leaves the last accepted one in force, and a
// handle never given out is refused too.
TEST(Mixer, VolumeOutsideTheScaleIsRefused) {
    Mixer m(1);
    const int s = m.Add(Ramp(2));
    m.SetVolume(s, -500);
    EXPECT_FALSE(m.SetVolume(s, 1));
    EXPECT_FALSE(m.SetVolume(s, -10001));
    EXPECT_EQ(m.Volume(s), -500);
    EXPECT_FALSE(m.SetVolume(s + 1, 0));
}

// The sums are 60000 and -60000, which do not fit 16 bits and must be held at the limits instead
// of wrapping. The second frame stays in range and is added exactly.
TEST(Mixer, SumSaturatesAtBothEnds) {
    Mixer m(2);
    const int a = m.Add(std::vector<int16_t>{30000, -30000, 100, -100});
    const int b = m.Add(std::vector<int16_t>{30000, -30000, 200, -200});
    m.Play(a, false);
    m.Play(b, false);
    EXPECT_EQ(MixFrames(m, 2), (std::vector<int16_t>{32767, -32768, 300, -300}));
}

// After two frames, six of the eight are left, so 7, 8 and 100 more run past the end of a
// one-shot. Looped, 1000003 more frames bring the position to 1000005 modulo 8 = 5.
TEST(Mixer, AdvanceMovesSoundsExactlyAsMixDoes) {
    struct Case {
        bool loop;
        std::size_t frames;
    };
    const Case cases[] = {{false, 0}, {false, 3}, {false, 7}, {false, 8}, {false, 100},
                          {true, 7},  {true, 8},  {true, 9},  {true, 1000003}};
    for (const Case& c : cases) {
        Mixer mixed(1);
        Mixer advanced(1);
        // Both mixers are new and get the same sound, so one handle serves for both.
        const int s = mixed.Add(Ramp(8));
        advanced.Add(Ramp(8));
        mixed.Play(s, c.loop);
        advanced.Play(s, c.loop);
        MixFrames(mixed, 2);
        advanced.Advance(2);
        MixFrames(mixed, c.frames);
        advanced.Advance(c.frames);
        EXPECT_EQ(mixed.Position(s), advanced.Position(s)) << c.loop << " " << c.frames;
        EXPECT_EQ(mixed.IsPlaying(s), advanced.IsPlaying(s)) << c.loop << " " << c.frames;
    }
}

TEST(Mixer, EmptySoundsAreRefusedAndFreedHandlesReused) {
    Mixer m(2);
    // Add answers -1 when there is not one whole frame to play, and Play refuses that value as a
    // handle.
    EXPECT_EQ(m.Add({}), -1);
    EXPECT_EQ(m.Add({7}), -1);  // half a stereo frame
    const int a = m.Add({1, 1});
    const int b = m.Add({2, 2, 3, 3, 4});  // the odd sample is dropped
    // Length counts frames: five samples in two channels make two.
    EXPECT_EQ(m.Length(b), 2u);
    m.Remove(a);
    EXPECT_FALSE(m.Has(a));
    EXPECT_FALSE(m.Play(a, false));
    // A removed sound's handle is given out again, so a caller that keeps the old one would then
    // reach the new sound.
    EXPECT_EQ(m.Add({5, 5}), a);
    EXPECT_FALSE(m.Play(-1, false));
    EXPECT_FALSE(m.IsPlaying(99));
}

}  // namespace
