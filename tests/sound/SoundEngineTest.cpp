// The sound engine on the headless audio device: ids, loading by name
// through the cache and the pack, and the play controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/HeadlessPlatform.h"
#include "sound/SoundEngine.h"
#include "tools/writers/PackWriter.h"
#include "tools/writers/WaveWriter.h"

namespace fs = std::filesystem;

namespace {

// A tenth of a second of sound.
std::vector<uint8_t> TenthOfASecond() {
    // The timing tests count on this length: a sound started at 0 is over at 100 ms.
    const std::vector<int16_t> samples(wave::kSampleRate / 10, 2000);
    return wave::EncodeWave(samples, 1);
}

// Gives each test a fresh directory with a pack and an empty cache. Tests make the host and engine
// themselves, through Start for the usual set-up or step by step to leave something out.
class SoundEngineTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture running at the same time
        // do not share files.
        dir = testing::TempDir() + "mopsel_sound_" +
              testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        // Clears what an interrupted earlier run left; a stale cached file would make the cache
        // tests pass or fail wrongly.
        fs::remove_all(dir);
        fs::create_directories(dir + "cache2");
        cache = dir + "cache2/";
        // Loop.WAV is in mixed case for the lookups that ignore case. broken.wav can be taken out
        // of the pack, but its 64 equal bytes have no wave header, so loading it must fail.
        const std::vector<pack::Entry> entries = {
            {"click.wav", TenthOfASecond()},
            {"Loop.WAV", TenthOfASecond()},
            {"broken.wav", std::vector<uint8_t>(64, 0x33)},
        };
        ASSERT_TRUE(pack::WritePackFile(dir + "s.pk", entries));
    }
    void TearDown() override {
        // The engine was built on a reference to the host, so it has to go first.
        engine.reset();
        host.reset();
        fs::remove_all(dir);
    }

    void MakeHost(bool audio = true) {
        plat::HeadlessPlatform::Options options;
        options.audio = audio;
        host = std::make_unique<plat::HeadlessPlatform>(options);
    }
    // Dereferences the device without a check, so it is for hosts made with audio on.
    plat::HeadlessAudioDevice& Audio() const { return *host->GetAudio(); }
    void Advance(int milliseconds) { host->GetFakeClock().AdvanceMilliseconds(milliseconds); }

    // The shell's start: device, then cache directory and pack.
    void Start() {
        MakeHost();
        engine = std::make_unique<CSoundEngine>(*host);
        // A failed assertion in this helper leaves Start only; the calling test carries on.
        ASSERT_EQ(engine->Init(nullptr, 2, 2, 22050, 16), 1);
        engine->SetProgramDir(dir);
        engine->SetCacheDir(cache);
        ASSERT_EQ(engine->OpenPack(dir + "s.pk"), 1);
    }

    // Flattens the device log to text such as "load click.wav", so a test can compare the order of
    // calls in one go. The values of volume calls are left out.
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const plat::AudioCall& c : Audio().Calls()) out.push_back(c.call + " " + c.name);
        return out;
    }

    std::unique_ptr<plat::HeadlessPlatform> host;
    std::unique_ptr<CSoundEngine> engine;
    std::string dir;
    std::string cache;
};

// A new id is the highest id in use plus one. With 0, 1 and 2 loaded, freeing 2 leaves 1 as the
// highest, so 2 comes again; freeing 0 then leaves 2 on top, so the next id is 3.
TEST_F(SoundEngineTest, IdsCountUpFromZeroAndTheHighestFreedIsReused) {
    Start();
    EXPECT_EQ(engine->LoadSound("click.wav"), 0);
    EXPECT_EQ(engine->LoadSound("click.wav"), 1);  // never shared by name
    EXPECT_EQ(engine->LoadSound("Loop.WAV"), 2);
    EXPECT_EQ(engine->FreeSound(2), 1);
    EXPECT_EQ(engine->LoadSound("click.wav"), 2);
    // A lower freed id comes back only once every higher one is gone.
    EXPECT_EQ(engine->FreeSound(0), 1);
    EXPECT_EQ(engine->LoadSound("click.wav"), 3);
    EXPECT_EQ(engine->FindSound(0), nullptr);
    ASSERT_NE(engine->FindSound(3), nullptr);
    EXPECT_EQ(engine->FindSound(3)->GetName(), "click.wav");
    EXPECT_EQ(engine->FindSound(3)->GetId(), 3);
}

TEST_F(SoundEngineTest, FirstUseTakesTheFileOutOfThePackIntoTheCache) {
    Start();
    EXPECT_EQ(engine->IsInCache("click.wav"), 0);
    ASSERT_EQ(engine->LoadSound("click.wav"), 0);
    EXPECT_TRUE(fs::is_regular_file(cache + "click.wav"));
    EXPECT_EQ(engine->IsInCache("CLICK.WAV"), 1);
    // The pack's entry matches without regard to case as well.
    EXPECT_GE(engine->LoadSound("loop.wav"), 0);
}

TEST_F(SoundEngineTest, AFileAlreadyInTheCacheIsUsedWhateverItsCase) {
    Start();
    ASSERT_TRUE(pack::WriteBytes(cache + "Shout.WAV", TenthOfASecond()));  // not in the pack
    EXPECT_EQ(engine->IsInCache("shout.wav"), 1);
    EXPECT_EQ(engine->LoadSound("shout.wav"), 0);
    // The device is given the name that was asked for, not the spelling on disk, Shout.WAV.
    EXPECT_EQ(Audio().Calls().back().name, "shout.wav");
}

TEST_F(SoundEngineTest, WhatCannotBeLoadedAnswersMinusOne) {
    Start();
    // Hidden files and directories in the cache do not count as cached.
    ASSERT_TRUE(pack::WriteBytes(cache + ".hidden.wav", TenthOfASecond()));
    fs::create_directory(cache + "folder.wav");
    // A good sound one level above the cache. It would load if a name could climb out of the cache
    // directory, so -1 for it shows that the path itself is refused.
    ASSERT_TRUE(pack::WriteBytes(dir + "outside.wav", TenthOfASecond()));
    // Each name fails for its own reason: absent, not a wave, hidden, a directory, a climbing
    // path, an absolute path, empty, and a path with a subdirectory.
    const char* names[] = {"missing.wav", "broken.wav", ".hidden.wav", "folder.wav",
                           "../outside.wav", "/etc/passwd", "", "sub/click.wav"};
    for (const char* name : names) EXPECT_EQ(engine->LoadSound(name), -1) << name;
    EXPECT_EQ(engine->IsInCache("folder.wav"), 0);
    EXPECT_FALSE(fs::exists(dir + "sub"));
    // Failed loads leave no entry behind, so id 0 is still free.
    EXPECT_EQ(engine->FindSound(0), nullptr);
}

TEST_F(SoundEngineTest, WithoutThePackOnlyCachedFilesLoad) {
    MakeHost();
    engine = std::make_unique<CSoundEngine>(*host);
    ASSERT_EQ(engine->Init(nullptr, 2, 2, 22050, 16), 1);
    EXPECT_EQ(engine->LoadSound("click.wav"), -1);  // no cache directory yet
    engine->SetCacheDir(cache);
    EXPECT_EQ(engine->LoadSound("click.wav"), -1);  // no pack
    ASSERT_TRUE(pack::WriteBytes(cache + "click.wav", TenthOfASecond()));
    // The id is 0 because the two failed loads above used none up.
    EXPECT_EQ(engine->LoadSound("click.wav"), 0);
}

TEST_F(SoundEngineTest, NegativeIdsPlaySilentlyAndUnknownIdsFail) {
    Start();
    // LoadSound answers -1 on failure, and Play accepts that as success without a sound, so a
    // caller need not check. Stop does not share this: it answers 0.
    EXPECT_EQ(engine->Play(-1, 0), 1);
    EXPECT_EQ(engine->Play(-1, 1), 1);
    EXPECT_EQ(engine->Stop(-1), 0);
    EXPECT_EQ(engine->Play(7, 0), 0);
    EXPECT_EQ(engine->Stop(7), 0);
    EXPECT_EQ(engine->Rewind(7), 0);
    EXPECT_EQ(engine->IsPlaying(7), 0);
    EXPECT_EQ(engine->SetVolume(7, 0), 0);
    EXPECT_EQ(engine->FreeSound(7), 0);
    // Covers the -1 calls too: their success never reached the device.
    EXPECT_TRUE(Audio().Calls().empty());
}

TEST_F(SoundEngineTest, OneShotEndsAndStopKeepsThePosition) {
    Start();
    const int id = engine->LoadSound("click.wav");
    ASSERT_EQ(engine->Play(id, 0), 1);
    EXPECT_EQ(engine->IsPlaying(id), 1);
    // Exactly the length of the sound: at 100 ms it already counts as ended.
    Advance(100);
    EXPECT_EQ(engine->IsPlaying(id), 0);

    // Stopped after 60 ms, it has 40 ms left however long it waits.
    engine->Play(id, 0);
    Advance(60);
    ASSERT_EQ(engine->Stop(id), 1);
    Advance(1000);
    EXPECT_EQ(engine->IsPlaying(id), 0);
    engine->Play(id, 0);
    // The position was 60 ms, so 39 more make 99 and it still plays; one more reaches 100 and ends
    // it. Had Stop gone back to the start, it would play on here for another 60 ms.
    Advance(39);
    EXPECT_EQ(engine->IsPlaying(id), 1);
    Advance(1);
    EXPECT_EQ(engine->IsPlaying(id), 0);
}

TEST_F(SoundEngineTest, RewindStartsOverAndPlayOnAPlayingSoundDoesNot) {
    Start();
    const int id = engine->LoadSound("click.wav");
    engine->Play(id, 0);
    Advance(60);
    ASSERT_EQ(engine->Rewind(id), 1);
    // Without the rewind the position would now be 120 ms, past the end. With it the sound is at
    // 60 and ends 40 ms later.
    Advance(60);
    EXPECT_EQ(engine->IsPlaying(id), 1);
    Advance(40);
    EXPECT_EQ(engine->IsPlaying(id), 0);

    engine->Play(id, 0);
    Advance(60);
    // Answers 1 but leaves the position at 60 ms, so 40 more end the sound. A restart would have
    // it at 40 and still playing.
    EXPECT_EQ(engine->Play(id, 0), 1);
    Advance(40);
    EXPECT_EQ(engine->IsPlaying(id), 0);
}

TEST_F(SoundEngineTest, LoopedSoundAtTheBottomVolumeIsSilentButPlays) {
    Start();
    const int id = engine->LoadSound("Loop.WAV");
    ASSERT_EQ(engine->Play(id, 1), 1);
    ASSERT_EQ(engine->SetVolume(id, -10000), 1);
    // Fifty times the length of the recording, so only a loop can still be playing.
    Advance(5000);
    EXPECT_EQ(engine->IsPlaying(id), 1);
    EXPECT_EQ(engine->SetVolume(id, 100), 0);  // above the recording: refused
    // The last volume call in the log is still the accepted one: the refused 100 was not passed on
    // to the device.
    EXPECT_EQ(Audio().Calls().back().call, "volume");
    EXPECT_EQ(Audio().Calls().back().value, -10000);
}

TEST_F(SoundEngineTest, FreeingAPlayingSoundStopsItFirst) {
    Start();
    const int id = engine->LoadSound("Loop.WAV");
    engine->Play(id, 1);
    ASSERT_EQ(engine->FreeSound(id), 1);
    EXPECT_EQ(engine->FreeSound(id), 0);
    // The full log fixes the order, stop before free, and shows that the second FreeSound added
    // nothing. A Play with 1 as its second argument is logged as loop.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"load Loop.WAV", "loop Loop.WAV", "stop Loop.WAV",
                                                 "free Loop.WAV"}));
}

TEST_F(SoundEngineTest, FreeAllAndShutdownLeaveNothing) {
    Start();
    engine->LoadSound("click.wav");
    engine->LoadSound("Loop.WAV");
    ASSERT_EQ(engine->FreeAllSounds(), 1);
    EXPECT_EQ(engine->FindSound(0), nullptr);
    EXPECT_EQ(engine->FindSound(1), nullptr);
    // Two loads and two frees; neither sound was playing, so no stop is logged.
    EXPECT_EQ(Calls().size(), 4u);
    // With every sound gone the ids begin at 0 again.
    EXPECT_EQ(engine->LoadSound("click.wav"), 0);
    EXPECT_EQ(engine->ClosePack(), 1);
    // Shutdown also frees the sound just loaded, and the engine can still be called afterwards.
    EXPECT_EQ(engine->Shutdown(), 1);
    EXPECT_EQ(engine->FindSound(0), nullptr);
    EXPECT_EQ(engine->LoadSound("click.wav"), -1);  // no device any more
}

TEST_F(SoundEngineTest, WithoutADeviceNothingLoads) {
    MakeHost(false);
    engine = std::make_unique<CSoundEngine>(*host);
    EXPECT_EQ(engine->Init(nullptr, 2, 2, 22050, 16), 0);
    // Cache and pack are supplied as usual, so the missing device is what makes the load fail.
    engine->SetCacheDir(cache);
    engine->OpenPack(dir + "s.pk");
    EXPECT_EQ(engine->LoadSound("click.wav"), -1);
    // The silent success for -1 holds without a device as well, so a game whose sounds all failed
    // to load can go on playing them.
    EXPECT_EQ(engine->Play(-1, 1), 1);
    EXPECT_EQ(engine->Shutdown(), 1);
}

}  // namespace

namespace {

// When several sounds share a name, the one loaded earliest and still present is found. Freeing it
// makes the same lookup answer the next one.
TEST_F(SoundEngineTest, FindSoundByNameFindsTheFirstOfThatNameWhateverItsCase) {
    Start();
    const int first = engine->LoadSound("click.wav");
    const int second = engine->LoadSound("click.wav");
    const int loop = engine->LoadSound("Loop.WAV");
    ASSERT_NE(first, -1);
    ASSERT_NE(second, -1);
    ASSERT_NE(loop, -1);
    ASSERT_NE(engine->FindSoundByName("CLICK.wav"), nullptr);
    EXPECT_EQ(engine->FindSoundByName("CLICK.wav")->GetId(), first);
    EXPECT_EQ(engine->FindSoundByName("loop.wav")->GetId(), loop);
    EXPECT_EQ(engine->FindSoundByName("missing.wav"), nullptr);
    EXPECT_EQ(engine->FindSoundByName(""), nullptr);
    engine->FreeSound(first);
    EXPECT_EQ(engine->FindSoundByName("click.wav")->GetId(), second);
}

}  // namespace
