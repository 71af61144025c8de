/*
 * Runs the hero, usable objects, the action menu and the record reader on live graphics and sound
 * engines, and judges them by the source rectangle, the back buffer and a log of sound calls. A
 * typical test sets a state or raises a request, runs Update for some frames, then checks the cell
 * or pixel drawn and the plays counted. Sound counts are compared with one taken just before,
 * because the log runs on. Timing is checked by counting frames, so it depends on the timer's
 * frame rate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlainActor.h"
#include "actors/ActionMenu.h"
#include "actors/UsableActor.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "platform/Picture.h"
#include "platform/PictureEncode.h"
#include "platform/Surface16.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"
#include "support/EngineFixture.h"
#include "world/Hero.h"

namespace {

// The hero and the plain actors on the running game's engines.
class EngineTest : public EngineFixture {
protected:
    // The heroes give their sounds back through snd before the base class's teardown runs. A hero
    // already released by his test does no harm, since a second release frees nothing.
    void TearDown() override {
        for (auto& hero : heroes) hero->ReleaseSounds(*snd);
        EngineFixture::TearDown();
    }

    int Frees(const std::string& name) const { return Calls("free", name); }

    // A hero with his picture and sounds, placed at (100, 100); his sounds
    // are freed after the test.
    CHero* MakeHero(CHero::RandomSource random = {}, int sound = 1) {
        // The vector holds pointers, so the raw pointer handed out below stays valid when a later
        // call makes the vector grow.
        heroes.push_back(std::make_unique<CHero>(std::move(random)));
        CHero* hero = heroes.back().get();
        hero->SetRect(100, 100, 117, 130);
        hero->SetSoundEnabled(sound);
        EXPECT_EQ(hero->LoadResources(*gfx, *snd), 1);
        return hero;
    }
    int Update(CHero& hero, int frames = 1) {
        int result = 1;
        for (int i = 0; i < frames && result; ++i) result = hero.Update(*gfx, *snd, *timer);
        return result;
    }
    // The cell drawn last, from the source rectangle.
    static int Cell(const CHero& hero) {
        // Cells are 29 wide and 53 high, and a top of 53 means the second row of 20. Left 435, top
        // 53 gives 435 / 29 + 20 = 35.
        const RECT& r = hero.GetSourceRect();
        return r.left / 29 + (r.top == 53 ? 20 : 0);
    }
    uint16_t ScreenPixel(int x, int y) const { return gfx->GetBackBuffer()->Pixel(x, y); }

    std::vector<std::unique_ptr<CHero>> heroes;
};

// A second load must first free what the first one loaded, or those sounds would stay in the
// engine with no owner. One starting count serves both names, since the hero's sounds are loaded
// and freed as a set.
TEST_F(EngineTest, HeroReloadFreesItsSoundsFirst) {
    auto hero = MakeHero();
    const int before = Frees("m_move1.wav");
    ASSERT_EQ(hero->LoadResources(*gfx, *snd), 1);
    EXPECT_EQ(Frees("m_move1.wav"), before + 1);
    EXPECT_EQ(Frees("m_uhoh.wav"), before + 1);

    // Released sounds are forgotten: a second release frees nothing.
    hero->ReleaseSounds(*snd);
    hero->ReleaseSounds(*snd);
    EXPECT_EQ(Frees("m_move1.wav"), before + 2);
}

// Checks the first frame after a chain of SetState calls. The state before counts as well as the
// last one: standing shows the landing pose, 35, after a fall but cell 0 after walking.
TEST_F(EngineTest, HeroCellsFollowStateAndFacing) {
    struct Case {
        const char* what;
        int facing;
        std::vector<int> states;  // SetState calls in order
        // Walking left after a fall starts at phase 8, which folds to 4, and facing left adds 5,
        // hence 9. Rope right, 20, is the first cell of the second row.
        int cell;
    } const cases[] = {
        {"walk facing right starts at 3", FacingRight, {HeroFalling, HeroWalking}, 3},
        {"walk facing left folds 8 to 4", FacingLeft, {HeroFalling, HeroWalking}, 9},
        {"landing pose right", FacingRight, {HeroFalling, HeroStanding}, 35},
        {"landing pose left", FacingLeft, {HeroFalling, HeroStanding}, 37},
        {"standing right", FacingRight, {HeroWalking, HeroStanding}, 0},
        {"standing left", FacingLeft, {HeroWalking, HeroStanding}, 11},
        {"fall start", FacingRight, {HeroFalling}, 35},
        {"jump start left", FacingLeft, {HeroJumping}, 37},
        {"ladder", FacingLeft, {HeroOnLadder}, 14},
        {"rope right", FacingRight, {HeroOnRope}, 20},
        {"rope left", FacingLeft, {HeroOnRope}, 17},
        {"hanging right", FacingRight, {HeroHanging}, 12},
        {"hanging left", FacingLeft, {HeroHanging}, 13},
    };
    for (const Case& c : cases) {
        auto hero = MakeHero();
        hero->SetFacing(c.facing);
        for (int s : c.states) hero->SetState(s);
        ASSERT_EQ(Update(*hero), 1) << c.what;
        EXPECT_EQ(Cell(*hero), c.cell) << c.what;
        EXPECT_EQ(hero->GetSourceRect().right - hero->GetSourceRect().left, 29) << c.what;
        EXPECT_EQ(hero->GetSourceRect().bottom - hero->GetSourceRect().top, 53) << c.what;
    }
}

// The pose still shows when exactly three frames have run and is gone on the fourth, so the time
// must be passed, not just reached.
TEST_F(EngineTest, HeroShortPosesLastATenthOfASecond) {
    auto hero = MakeHero();
    hero->SetState(HeroFalling);
    hero->SetState(HeroStanding);
    Update(*hero, 3);  // 0.1 s at 30 frames a second
    EXPECT_EQ(Cell(*hero), 35);
    Update(*hero);
    EXPECT_EQ(Cell(*hero), 0);

    hero->SetState(HeroJumping);
    Update(*hero, 4);
    EXPECT_EQ(Cell(*hero), 33);
    hero->SetState(HeroJumping);  // the same state restarts the pose
    Update(*hero);
    EXPECT_EQ(Cell(*hero), 35);
}

// The walk cells facing left lie 5 after those facing right. Turning carries the phase across, so
// the walk goes on at cell 4 instead of starting over at 3.
TEST_F(EngineTest, HeroTurningWhileWalking) {
    auto hero = MakeHero();
    hero->SetState(HeroFalling);
    hero->SetState(HeroWalking);
    hero->SetFacing(FacingLeft);  // phase 3.0
    Update(*hero);
    EXPECT_EQ(Cell(*hero), 3 + 5);
    hero->SetFacing(FacingRight);  // phase 8.0 folds to 4.0
    Update(*hero);
    EXPECT_EQ(Cell(*hero), 4);
}

TEST_F(EngineTest, HeroStateSoundsPlayOnce) {
    auto hero = MakeHero();
    const int jumps = Plays("m_jump.wav");
    const int falls = Plays("m_afterfall.wav");
    hero->SetState(HeroJumping);
    hero->SetState(HeroJumping);
    Update(*hero, 2);
    EXPECT_EQ(Plays("m_jump.wav"), jumps + 1);

    hero->SetState(HeroFalling);
    hero->SetState(HeroWalking);
    Update(*hero, 2);
    EXPECT_EQ(Plays("m_afterfall.wav"), falls + 1);

    // Falling straight into standing lands without the after-fall sound.
    hero->SetState(HeroFalling);
    hero->SetState(HeroStanding);
    Update(*hero);
    EXPECT_EQ(Plays("m_afterfall.wav"), falls + 1);
}

// A hurt sound that comes too early is dropped for good, and of two hits before the same update
// only the later one, the cannon's, is heard.
TEST_F(EngineTest, HeroHurtSoundsAreSpacedAndTheLaterOneCounts) {
    auto hero = MakeHero();
    PlainActor block(TypeMovingBlock), cannon(TypeCannon);
    const int ouch = Plays("m_ouch.wav");
    const int cannons = Plays("m_damage2.wav");
    hero->TakeDamage(1.0f, &block);
    hero->TakeDamage(1.0f, &cannon);
    // The hurt timer grows 8 a second and must pass 2.0: not on the first frames.
    Update(*hero);
    EXPECT_EQ(Plays("m_damage2.wav"), cannons);
    EXPECT_EQ(hero->GetHurtSound(), HurtSoundNone);  // dropped, not kept
    // At 30 frames a second each frame adds 8 / 30, about 0.27. With the frame already run these
    // eight make nine, or 2.4, which is past 2.0.
    Update(*hero, 8);
    hero->TakeDamage(1.0f, &block);
    hero->TakeDamage(1.0f, &cannon);
    Update(*hero);
    EXPECT_EQ(Plays("m_damage2.wav"), cannons + 1);
    EXPECT_EQ(Plays("m_ouch.wav"), ouch);
}

// The number drawn picks the voice: an even one, 4, gives m_ohno.wav and an odd one, 7, gives
// m_uhoh.wav, in the first frame past 25 seconds.
TEST_F(EngineTest, HeroFallingVoiceTakesTheRandomSource) {
    timer->SetFrameRate(1.0f);  // one second a frame
    for (int drawn : {4, 7}) {
        // Captured by value, because the hero keeps the function and lives on in the fixture after
        // this pass of the loop.
        auto hero = MakeHero([drawn] { return drawn; });
        const int ohNo = Plays("m_ohno.wav");
        const int uhOh = Plays("m_uhoh.wav");
        hero->SetState(HeroFalling);
        Update(*hero, 25);
        EXPECT_EQ(Plays("m_ohno.wav") + Plays("m_uhoh.wav"), ohNo + uhOh) << "not before 25 s";
        Update(*hero);
        EXPECT_EQ(Plays("m_ohno.wav"), ohNo + (drawn % 2 == 0 ? 1 : 0));
        EXPECT_EQ(Plays("m_uhoh.wav"), uhOh + (drawn % 2 == 1 ? 1 : 0));
    }
}

TEST_F(EngineTest, HeroIdleHelloAndTheMenuStopsTheIdleTimer) {
    timer->SetFrameRate(1.0f);
    auto hero = MakeHero();
    const int hellos = Plays("m_hello.wav");
    hero->SetState(HeroStanding);
    Update(*hero, 10);
    EXPECT_EQ(Plays("m_hello.wav"), hellos);
    Update(*hero);
    EXPECT_EQ(Plays("m_hello.wav"), hellos + 1);

    auto inMenu = MakeHero();
    const int before = Plays("m_hello.wav");
    // Thirty seconds is well past the eleventh, when a standing hero says hello, so silence here
    // means that time in the menu does not count as idling.
    inMenu->SetState(HeroInMenu);
    Update(*inMenu, 30);
    EXPECT_EQ(Plays("m_hello.wav"), before);
}

// The log's length is taken before the hero is made, so a load, play or free at any later step
// would show. With sound on, the same states give a jump and an after-fall sound.
TEST_F(EngineTest, SilentHeroLoadsAndPlaysNothing) {
    const std::size_t calls = harness->SoundLog().size();
    auto hero = MakeHero({}, 0);
    hero->SetState(HeroJumping);
    Update(*hero);
    hero->SetState(HeroFalling);
    hero->SetState(HeroWalking);
    Update(*hero, 60);
    hero->ReleaseSounds(*snd);
    EXPECT_EQ(harness->SoundLog().size(), calls);
}

// Without a loaded picture Update fails with 0, while a dead hero is no failure: it returns 1 and
// leaves the source rectangle as it was.
TEST_F(EngineTest, HeroWithoutPictureOrDeadHero) {
    CHero unloaded;
    EXPECT_EQ(unloaded.Update(*gfx, *snd, *timer), 0);

    auto hero = MakeHero();
    hero->TakeDamage(200.0f, nullptr);
    const RECT before = hero->GetSourceRect();
    EXPECT_EQ(Update(*hero), 1);
    EXPECT_EQ(hero->GetSourceRect().left, before.left);
    // Loading again brings him back.
    ASSERT_EQ(hero->LoadResources(*gfx, *snd), 1);
    EXPECT_EQ(hero->IsDead(), 0);
}

TEST_F(EngineTest, HeroRecordReadReloadsAndKeys) {
    CHero* written = MakeHero();
    written->SetState(HeroHanging);
    written->SetEnergy(12.5f);
    ASSERT_TRUE(Write(*written));
    CHero read;
    // Set before the read, because the read itself loads the sounds and the record does not carry
    // this flag.
    read.SetSoundEnabled(1);
    ASSERT_TRUE(Read(read));
    EXPECT_EQ(read.GetState(), HeroHanging);
    EXPECT_FLOAT_EQ(read.GetEnergy(), 12.5f);
    EXPECT_EQ(read.GetImageId(), written->GetImageId());  // shared by name
    ASSERT_NE(gfx->FindImage(read.GetImageId()), nullptr);
    EXPECT_EQ(gfx->FindImage(read.GetImageId())->IsKeyed(), 1);
    EXPECT_EQ(Update(read), 1);
    EXPECT_EQ(Cell(read), 12);
    // This hero is a local and not in the fixture's list, so TearDown would not release his
    // sounds.
    read.ReleaseSounds(*snd);
}

// A picture of two frames side by side: red for the first, blue for the rest.
int LoadFrames(CGraphicsEngine& gfx, const std::string& dir, const std::string& name, int first, int total) {
    plat::Picture picture(total, 10, plat::Argb(0, 0, 255));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < first; ++x) picture.At(x, y) = plat::Argb(255, 0, 0);
    // dir and name are joined as they stand, so dir must end in a slash. A failed save gives -1,
    // which the caller already takes for a failed load.
    if (!plat::SavePng(dir + name, picture)) return -1;
    return gfx.LoadImage(dir.c_str(), name);
}

// One pixel in the middle of a 30 by 10 object tells the frames apart: at (215, 205) the first
// frame shows image column 15, red, and the second, which starts at the object's width, column 45,
// blue.
TEST_F(EngineTest, UsableObjectDrawsItsSecondFrameOnceUsed) {
    const uint16_t red = plat::Rgb565(255, 0, 0);
    const uint16_t blue = plat::Rgb565(0, 0, 255);
    struct Case {
        const char* what;
        int type;
        int imageWidth;
        int oneShot;
        uint16_t before, after;
    } const cases[] = {
        {"two frames, one-shot", TypeUsableActor, 60, 1, red, blue},
        {"three times as wide", TypeUsableActor, 90, 1, red, blue},
        {"not one-shot stays active", TypeUsableActor, 60, 0, red, red},
        {"image as wide as the object", TypeUsableActor, 30, 1, red, red},
        {"sliding platform keeps its first frame", TypeSlidingPlatform, 60, 1, red, red},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "frames" + std::to_string(n++) + ".png";
        const int id = LoadFrames(*gfx, scratch.path(), name, 30, c.imageWidth);
        ASSERT_NE(id, -1) << c.what;
        struct Usable : CUsableActor {
            explicit Usable(int code) { type = code; }
        } usable(c.type);
        usable.SetRect(200, 200, 230, 210);
        usable.SetImageId(id);
        usable.SetOneShot(c.oneShot);
        ASSERT_EQ(usable.Update(*gfx, *snd, *timer), 1);
        EXPECT_EQ(ScreenPixel(215, 205), c.before) << c.what;
        usable.OnUsed();
        EXPECT_EQ(usable.IsActive(), c.oneShot ? 0 : 1);
        ASSERT_EQ(usable.Update(*gfx, *snd, *timer), 1);
        EXPECT_EQ(ScreenPixel(215, 205), c.after) << c.what;
        gfx->FreeImage(id);
    }
}

// OnUsed leaves a request and Update plays it. With sound off the request is neither played nor
// dropped; once played it is gone, so the last frame adds nothing.
TEST_F(EngineTest, UsableObjectPlaysItsRequestOnlyWithSound) {
    const int id = snd->LoadSound("m_jump.wav");
    ASSERT_NE(id, -1);
    sounds.push_back(id);
    CUsableActor usable;
    usable.SetSoundId(id);
    usable.SetSoundEnabled(0);
    const int plays = Plays("m_jump.wav");
    usable.OnUsed();
    usable.Update(*gfx, *snd, *timer);
    EXPECT_EQ(Plays("m_jump.wav"), plays);
    usable.SetSoundEnabled(1);
    usable.Update(*gfx, *snd, *timer);  // the request still stands
    EXPECT_EQ(Plays("m_jump.wav"), plays + 1);
    usable.Update(*gfx, *snd, *timer);
    EXPECT_EQ(Plays("m_jump.wav"), plays + 1);
}

// Menu index 0, which a new object has, triggers the links. A positive index asks the attached
// menu, whose selections 0, 1 and 2 give use, text and nothing here; a negative index, or no
// selection, gives no action.
TEST(UsableActivate, ActionByMenuSelection) {
    CUsableActor plain;
    EXPECT_EQ(plain.Activate(), ActionTriggerLinks);

    CActionMenu menu;
    menu.AddItem("Use item", MenuItemEnabled);
    menu.AddItem("Read", MenuItemEnabled);
    menu.AddItem("Leave", MenuItemEnabled);
    CUsableActor usable;
    usable.SetMenuIndex(1);
    EXPECT_EQ(usable.Activate(), ActionNone);  // number without an attached menu
    usable.SetMenu(&menu);
    menu.Reset();
    EXPECT_EQ(usable.Activate(), ActionUseItem);
    menu.SelectNext();
    EXPECT_EQ(usable.Activate(), ActionShowText);
    menu.SelectNext();
    EXPECT_EQ(usable.Activate(), ActionNone);

    CActionMenu disabled;
    disabled.AddItem("Nothing", MenuItemDisabled);
    disabled.Reset();
    usable.SetMenu(&disabled);
    EXPECT_EQ(usable.Activate(), ActionNone);  // selection -1

    CUsableActor negative;
    negative.SetMenuIndex(-1);
    EXPECT_EQ(negative.Activate(), ActionNone);
}

// With engines at hand a read turns names into ids. The picture is loaded in each case, the sounds
// only when the flag set before the read allows them.
TEST_F(EngineTest, RecordReadLoadsWithTheEngines) {
    struct Case {
        const char* what;
        int type;
        int soundEnabled;
        bool keyed;
        bool sounds;
    } const cases[] = {
        {"rope gets the top-left key", TypeRope, 1, true, true},
        {"others keep no key from the base", TypeWall, 1, false, true},
        {"silent actor reads names only", TypeWall, 0, false, false},
    };
    for (const Case& c : cases) {
        // Type and sound flag together keep the names apart: img31.png for the rope, img201.png
        // and img200.png for the walls.
        const std::string png = "img" + std::to_string(c.type) + std::to_string(c.soundEnabled) + ".png";
        // Loading through the cache: the picture is put there as a pack would.
        ASSERT_TRUE(plat::SavePng(plat::JoinPath(gfx->GetCacheDir(), png), plat::Picture(4, 4, plat::Argb(1, 2, 3))));
        PlainActor written(c.type);
        written.SetRect(0, 0, 4, 4);
        written.SetImageName(png);
        written.SetSoundName("m_jump.wav");
        written.SetSound2Name("m_ouch.wav");
        ASSERT_TRUE(Write(written));
        PlainActor read(c.type);
        read.SetSoundEnabled(c.soundEnabled);
        ASSERT_TRUE(Read(read)) << c.what;
        ASSERT_NE(read.GetImageId(), -1) << c.what;
        EXPECT_EQ(gfx->FindImage(read.GetImageId())->IsKeyed() != 0, c.keyed) << c.what;
        EXPECT_EQ(read.GetSoundId() != -1, c.sounds) << c.what;
        EXPECT_EQ(read.GetSound2Id() != -1, c.sounds) << c.what;
        EXPECT_EQ(read.GetSoundName(), "m_jump.wav");
        EXPECT_EQ(read.Update(*gfx, *snd, *timer), 1);
        gfx->FreeImage(read.GetImageId());
        sounds.push_back(read.GetSoundId());
        sounds.push_back(read.GetSound2Id());
    }
}

// The write succeeds because it stores only the name. The read has to load the picture, and
// failing at that fails the whole record.
TEST_F(EngineTest, RecordNamingAMissingPictureFails) {
    PlainActor written;
    written.SetImageName("no-such-picture.png");
    ASSERT_TRUE(Write(written));
    PlainActor read;
    EXPECT_FALSE(Read(read));
}

TEST_F(EngineTest, MenuDrawsEntriesInTheirColours) {
    CActionMenu menu;
    EXPECT_EQ(menu.Draw(*gfx), 0);  // no background
    const int panel = gfx->CreateBlankImage(8, 8);
    ASSERT_NE(panel, -1);
    menu.SetBackgroundImage(panel);
    // The second entry is disabled. Reset selects the first, and stepping back from there wraps
    // round to the fourth.
    for (int i = 0; i < 4; ++i) menu.AddItem("MMMM", i == 1 ? MenuItemDisabled : MenuItemEnabled);
    menu.Reset();
    menu.SelectPrevious();  // the fourth entry
    // A colour that none of the entries is drawn in, so the check after Draw proves that the text
    // colour was put back.
    gfx->SetTextColor(0x123456);
    ASSERT_EQ(menu.Draw(*gfx), 1);
    EXPECT_EQ(gfx->GetTextColor(), 0x123456u);

    // Each entry's text lies in its own band of 17 rows from (230, 210).
    auto bandHas = [&](int entry, uint16_t colour) {
        // Entry 0 takes rows 210 to 226, entry 1 rows 227 to 243 and entry 3 rows 261 to 277. One
        // pixel of exactly the wanted colour is enough.
        for (int y = 210 + 17 * entry; y < 210 + 17 * entry + 17; ++y)
            for (int x = 230; x < 300; ++x)
                if (ScreenPixel(x, y) == colour) return true;
        return false;
    };
    // The low byte is red, so 0x00FFFF is yellow: enabled entries come out white, disabled ones
    // grey and the selected one yellow.
    EXPECT_TRUE(bandHas(0, plat::Rgb565FromColorRef(0xFFFFFF)));
    EXPECT_TRUE(bandHas(1, plat::Rgb565FromColorRef(0x646464)));
    EXPECT_TRUE(bandHas(3, plat::Rgb565FromColorRef(0x00FFFF)));
    EXPECT_FALSE(bandHas(0, plat::Rgb565FromColorRef(0x00FFFF)));
    gfx->FreeImage(panel);
}

}  // namespace
