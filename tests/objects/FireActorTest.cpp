/*
 * Steps a fire through its whole life: it burns and hurts on contact, Trigger puts it out and
 * starts a waterfall, and after four water cycles it hides itself. Trigger changes the state and
 * the rectangle at once, while sounds and pictures follow in the next frame, so the tests take
 * call counts as baselines and advance by exact numbers of frames. Further tests cover the saved
 * record, a fire in a running room, and the release of its sounds with the level.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HazardFixture.h"
#include "objects/FireActor.h"
#include "world/PlayRoom.h"

namespace {

using objtest::HazardTest;

class FireActorTest : public HazardTest {
protected:
    void Light(CFireActor& f) {
        // Sound has to be enabled before LoadResources; otherwise the load succeeds but leaves the
        // sound ids at -1.
        f.SetSoundEnabled(1);
        ASSERT_EQ(f.LoadResources(*gfx, *snd, 0), 1);
        f.SetRect(85, 123, 119, 177);
        images.push_back(f.GetImageId());
        images.push_back(f.GetWaterfallImage());
        sounds.push_back(f.GetSoundId());
        sounds.push_back(f.GetSound2Id());
        sounds.push_back(f.GetAfterfireSound());
        Near(f);
    }
};

TEST_F(FireActorTest, LoadsItsFixedPicturesAndSounds) {
    CFireActor f;
    Light(f);
    EXPECT_EQ(f.GetImageName(), "fire.bmp");
    EXPECT_EQ(f.GetSoundName(), "fire.wav");
    EXPECT_EQ(f.GetSound2Name(), "waterfall.wav");
    EXPECT_NE(f.GetAfterfireSound(), -1);
    EXPECT_TRUE(gfx->FindImage(f.GetImageId())->IsKeyed());
    EXPECT_TRUE(gfx->FindImage(f.GetWaterfallImage())->IsKeyed());

    // Sound was never enabled here. The load still answers 1, but no sound is loaded and the sound
    // name stays empty.
    CFireActor silent;
    ASSERT_EQ(silent.LoadResources(*gfx, *snd, 0), 1);
    EXPECT_EQ(silent.GetSoundId(), -1);
    EXPECT_EQ(silent.GetAfterfireSound(), -1);
    EXPECT_EQ(silent.GetSoundName(), "");
}

TEST_F(FireActorTest, HurtsPerFrameOfContactWhileBurning) {
    CFireActor f;
    // Two contacts at very different frame times must cost 1.0 each. A rate of 32 per second would
    // instead take 1 at 32 fps and 4 at 8 fps, 5 in all.
    for (float fps : {32.0f, 8.0f}) {
        timer->SetFrameRate(fps);
        f.OnContact(&hero, timer);
    }
    EXPECT_FLOAT_EQ(Lost(), 2.0f);  // 1.0 a frame whatever the frame time
    EXPECT_EQ(f.Trigger(nullptr), 0);
    f.OnContact(&hero, timer);
    EXPECT_FLOAT_EQ(Lost(), 2.0f);
}

TEST_F(FireActorTest, BurnsThenPoursForFourCyclesAndVanishes) {
    CFireActor f;
    Light(f);
    const int loops = Calls("loop", "fire.wav");
    // Flames: ping-pong of 10 a second with top 5, cells 34 x 54.
    Clear();
    // Each frame adds 10 / 32 = 0.3125 to the phase, so 16 frames reach exactly 5.0. The cell's
    // left edge is its number times 34: 5 * 34 = 170, then 4 * 34 = 136 after the turn.
    ASSERT_TRUE(Frames(f, 16));  // phase 5.0: the top cell, shown only now
    EXPECT_TRUE(objtest::Same(f.GetSourceRect(), {170, 0, 204, 54}));
    ASSERT_TRUE(Frames(f, 1));  // 5.3125: turns to 4
    EXPECT_TRUE(objtest::Same(f.GetSourceRect(), {136, 0, 170, 54}));
    // One loop call over 17 frames: the sound is started once, not again in each frame.
    EXPECT_EQ(Calls("loop", "fire.wav"), loops + 1);

    EXPECT_EQ(f.Trigger(nullptr), 0);
    EXPECT_EQ(f.IsActive(), 0);
    EXPECT_EQ(f.IsWaterfallRunning(), 1);
    // Putting the fire out moves the top from 123 to 98 and the bottom from 177 to 174. The new
    // height of 76 is that of the water cell checked below.
    EXPECT_TRUE(objtest::Same(f.GetRect(), {85, 98, 119, 174}));
    EXPECT_EQ(f.Trigger(nullptr), 0);  // already out: ignored
    EXPECT_TRUE(objtest::Same(f.GetRect(), {85, 98, 119, 174}));

    // Counted after Trigger, so the increases below belong to the next frame, which swaps the fire
    // loop for the water loop.
    const int fireStops = Calls("stop", "fire.wav");
    const int water = Calls("loop", "waterfall.wav");
    const int hisses = Calls("play", "afterfire.wav");
    // The phase drops below 0 in frames 30, 56, 82 and 108: the fourth ends it.
    ASSERT_TRUE(Frames(f, 1));
    EXPECT_EQ(Calls("stop", "fire.wav"), fireStops + 1);
    EXPECT_EQ(Calls("loop", "waterfall.wav"), water + 1);
    EXPECT_EQ(f.GetSourceRect().bottom, 76);
    // 1 + 29 = 30 frames, the end of the first cycle. The next 77 make 107, one short of the
    // fourth end at 108, so three cycles are counted and the water still shows.
    ASSERT_TRUE(Frames(f, 29));
    EXPECT_EQ(f.GetCycleCount(), 1);
    ASSERT_TRUE(Frames(f, 77));
    EXPECT_EQ(f.GetCycleCount(), 3);
    EXPECT_EQ(f.IsHidden(), 0);
    EXPECT_EQ(Calls("play", "afterfire.wav"), hisses);
    ASSERT_TRUE(Frames(f, 1));
    EXPECT_EQ(f.IsHidden(), 1);
    EXPECT_EQ(f.IsWaterfallRunning(), 0);
    EXPECT_EQ(Calls("play", "afterfire.wav"), hisses + 1);
    EXPECT_EQ(snd->IsPlaying(f.GetSound2Id()), 0);
    // What is left is a strip 11 high, standing on the flames' old bottom line of 177.
    EXPECT_EQ(f.GetRect().top, 166);
    EXPECT_EQ(f.GetRect().bottom, 177);
    Clear();
    ASSERT_TRUE(Frames(f, 1));
    EXPECT_TRUE(objtest::Same(Drawn(), {}));
}

TEST_F(FireActorTest, SavedOutFireIsRestoredOutAndCutRecordsFail) {
    CFireActor f;
    Light(f);
    f.Trigger(nullptr);
    ASSERT_TRUE(Frames(f, 5));  // saved while the water pours
    ASSERT_TRUE(Write(f));
    CFireActor back;
    // Enabled before Read, because the sounds are loaded while the record is read.
    back.SetSoundEnabled(1);
    ASSERT_TRUE(Read(back));
    images.push_back(back.GetWaterfallImage());
    sounds.push_back(back.GetSoundId());
    sounds.push_back(back.GetSound2Id());
    sounds.push_back(back.GetAfterfireSound());
    EXPECT_EQ(back.IsActive(), 0);
    // The record does not resume the pour. The fire comes back out, with no water running, yet not
    // marked hidden either.
    EXPECT_EQ(back.IsWaterfallRunning(), 0);
    EXPECT_EQ(back.IsHidden(), 0);
    EXPECT_EQ(back.GetImageName(), "fire.bmp");
    EXPECT_EQ(back.GetSound2Name(), "waterfall.wav");
    Near(back);
    snd->Stop(back.GetSound2Id());
    const int water = Calls("loop", "waterfall.wav");
    Clear();
    ASSERT_TRUE(Frames(back, 3));
    EXPECT_TRUE(objtest::Same(Drawn(), {}));  // draws nothing, and the water stays silent
    EXPECT_EQ(Calls("loop", "waterfall.wav"), water);
    // A water loop left playing is stopped rather than looped for ever.
    snd->Play(back.GetSound2Id(), 1);
    ASSERT_TRUE(Frames(back, 1));
    EXPECT_EQ(snd->IsPlaying(back.GetSound2Id()), 0);
    ExpectTruncationsFail(f, [] { return std::make_unique<CFireActor>(); });
}

// In play: the fire hurts in every frame of contact until a link puts it out.
class FireRoom : public worldtest::PlayRoom {};

TEST_F(FireRoom, BurnsTheHeroEveryFrameUntilTriggered) {
    FloorUnder(100.0f);
    auto fire = std::make_unique<CFireActor>();
    ASSERT_EQ(fire->LoadResources(*g->graphics, *g->sound, 0), 1);
    fire->SetRect(105, 110, 139, 164);
    // Add takes over ownership, so the plain pointer it returns is kept for the Trigger call
    // below.
    CFireActor* f = Add(std::move(fire));
    hero->SetEnergy(100.0f);
    // Ten frames of contact at 1.0 each take the energy from 100 to 90.
    Frames(10);
    EXPECT_FLOAT_EQ(hero->GetEnergy(), 90.0f);
    f->Trigger(nullptr);
    Frames(10);
    EXPECT_FLOAT_EQ(hero->GetEnergy(), 90.0f);
}

class FireRelease : public worldtest::PlayRoom {
protected:
    FireRelease() : PlayRoom(true) {}
};

// The level's release frees all three of the fire's sounds, the afterfire
// hiss, which the actor record does not name, as well.
TEST_F(FireRelease, TheLevelsReleaseFreesEveryOneOfItsSounds) {
    // Without sound the fire would load none of its files, and the final check for missing sounds
    // would prove nothing.
    ASSERT_EQ(g->soundEnabled, 1);
    const char* const names[] = {"fire.wav", "waterfall.wav", "afterfire.wav"};
    // None may be loaded beforehand, so that finding them later shows that this fire loaded them.
    for (const char* name : names) ASSERT_EQ(g->sound->FindSoundByName(name), nullptr) << name;
    auto fire = std::make_unique<CFireActor>();
    fire->SetSoundEnabled(1);
    ASSERT_EQ(fire->LoadResources(*g->graphics, *g->sound, 0), 1);
    Add(std::move(fire));
    for (const char* name : names) ASSERT_NE(g->sound->FindSoundByName(name), nullptr) << name;
    g->ReleaseLevel();
    for (const char* name : names) EXPECT_EQ(g->sound->FindSoundByName(name), nullptr) << name;
}

}  // namespace
