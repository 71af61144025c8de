/*
 * Writes level files with CLevelWriter, loads them through LoadLevel and checks what g and the
 * hero hold afterwards. A fresh load (restore 0) must replace everything, so tests first leave odd
 * values in g to see them reset; a restoring load (restore 1) must keep the menus, actors and hero
 * already there. Broken levels are built by the writer too, some of them then altered as raw
 * bytes, and are judged by the result and the text sent to stderr. The last tests cover NewGame, a
 * pit played for some frames and a file that does not exist.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "PlayRoom.h"
#include "objects/LadderZone.h"
#include "objects/PickupItem.h"
#include "objects/Pit.h"
#include "tools/LevelWriter.h"

namespace worldtest {
namespace {

// Gives the tests a path from writer to file to game: Write builds the file, ReadBytes and
// WriteBytes alter it in between, and Load reads it and checks the result.
class LevelLoad : public PlayRoom {
protected:
    // The default argument lets GoogleTest build the fixture without arguments; a derived fixture
    // passes true to run with sound.
    explicit LevelLoad(bool sound = false) : PlayRoom(sound) {}

    // A level of two rooms: five menus; room 0 with one wall, a usable object
    // on menu 2 and an item; room 1 with a ladder zone.
    static void GoodLevel(CLevelWriter& w) {
        w.SetHeroStart(50, 60);
        for (int i = 0; i < 5; ++i) w.AddMenu().AddItem("Entry " + std::to_string(i + 1), MenuItemEnabled);
        const int r0 = w.AddRoom("loading.jpg");
        w.AddWall(r0, RECT{10, 20, 50, 60});
        auto thing = std::make_unique<CUsableActor>();
        thing->SetRect(200, 200, 230, 230);
        // Menu numbers in the file count from one, so this is the second menu, actionMenus.Get(1)
        // after the load.
        thing->SetMenuIndex(2);
        w.AddActor(r0, std::move(thing));
        auto item = std::make_unique<CPickupItem>();
        item->SetRect(300, 300, 320, 320);
        item->SetImageName("loading.jpg");
        item->SetName("Key");
        w.AddActor(r0, std::move(item));
        const int r1 = w.AddRoom("loading.jpg");
        auto zone = std::make_unique<CLadderZone>();
        zone->SetRect(10, 10, 40, 200);
        w.AddActor(r1, std::move(zone));
    }

    std::string Path(int number) const { return g->LevelFilePath(number); }

    // ASSERT needs a function returning void, and a failure here leaves Write alone; the test that
    // called it runs on.
    void Write(int number, const std::function<void(CLevelWriter&)>& build) {
        CLevelWriter w;
        build(w);
        ASSERT_EQ(w.WriteFile(Path(number)), 1);
    }

    std::string ReadBytes(int number) const {
        // Binary mode keeps the line-end bytes as they are on Windows, so offsets counted from the
        // end of the string match the file. A file that cannot be opened gives an empty string.
        std::ifstream in(Path(number), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteBytes(int number, const std::string& bytes) const { ASSERT_TRUE(harness::WriteFile(Path(number), bytes)); }

    // Loads and answers what the load reported.
    std::string Load(int number, int restore, int expect) {
        ::testing::internal::CaptureStderr();
        // The capture must be closed before the checks, since GetCapturedStderr ends it and their
        // output would otherwise land in the captured text.
        const int result = g->LoadLevel(number, restore);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, expect) << err;
        return err;
    }
};

TEST_F(LevelLoad, AFreshLoadReadsTheWholeLevelAndStartsTheEnteringEffect) {
    Write(7, GoodLevel);
    // Values from a game in progress, the room number even beyond the two rooms of the file, so
    // that the checks below cannot pass on defaults.
    hero->SetEnergy(20.0f);
    g->milkCount = 4;
    g->currentRoom = 3;
    Load(7, 0, 1);
    EXPECT_EQ(g->level, 7);
    EXPECT_EQ(g->roomCount, 2);
    EXPECT_EQ(g->currentRoom, 0);
    EXPECT_EQ(g->actionMenus.GetCount(), 5);
    ASSERT_EQ(g->roomWalls[0].GetCount(), 1);
    const RECT w = *g->roomWalls[0].Get(0);
    EXPECT_EQ(w.left, 10);
    EXPECT_EQ(w.top, 20);
    EXPECT_EQ(w.right, 50);
    EXPECT_EQ(w.bottom, 60);
    ASSERT_EQ(g->roomActors[0].GetCount(), 2);
    auto* thing = dynamic_cast<CUsableActor*>(g->GetActor(0, 0));
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->GetMenu(), g->actionMenus.Get(1));
    EXPECT_EQ(g->GetActor(0, 1)->GetType(), TypePickupItem);
    EXPECT_EQ(g->GetActor(1, 0)->GetType(), TypeLadderZone);
    EXPECT_NE(g->roomBackgrounds[1], -1);
    // The start position gives the top left corner; his size of 17 by 30 gives 67 and 90.
    const RECT h = HeroRect();
    EXPECT_EQ(h.left, 50);
    EXPECT_EQ(h.top, 60);
    EXPECT_EQ(h.right, 67);
    EXPECT_EQ(h.bottom, 90);
    EXPECT_EQ(hero->GetState(), HeroWalking);
    EXPECT_EQ(hero->GetEnergy(), 100.0f);
    EXPECT_EQ(g->milkCount, 0u);
    EXPECT_EQ(g->enteringEffectOn, 1);
    EXPECT_EQ(g->enteringEffectReversing, 0);
    EXPECT_EQ(g->enteringEffectDelay, 2.0f);
    EXPECT_FLOAT_EQ(g->frameTimer->GetFrameTime(), 1.0f / 30.0f);
}

// The state set up beforehand differs from the file in each respect checked: one menu against
// five, one actor in room 0 against two, none in room 1 against one.
TEST_F(LevelLoad, RestoringTakesOnlyRoomsBackgroundsAndWalls) {
    Write(7, GoodLevel);
    AddMenu({{"saved", MenuItemEnabled}});
    AddProbe(TypeWall, {1, 1, 2, 2});
    Place(400.0f, 300.0f, HeroFalling);
    g->currentRoom = 1;
    g->roomCount = 3;
    hero->SetEnergy(42.0f);
    Load(7, 1, 1);
    EXPECT_EQ(g->actionMenus.GetCount(), 1);
    EXPECT_EQ(g->roomActors[0].GetCount(), 1);
    EXPECT_EQ(g->roomActors[1].GetCount(), 0);
    EXPECT_EQ(g->roomWalls[0].GetCount(), 1);
    // The file's two rooms replace the three set above, while currentRoom stays at 1.
    EXPECT_EQ(g->roomCount, 2);
    EXPECT_EQ(g->currentRoom, 1);
    EXPECT_EQ(hero->GetX(), 400.0f);
    EXPECT_EQ(hero->GetEnergy(), 42.0f);
    // The exception among the hero's values: he was falling, and the load sets him walking even
    // when restoring.
    EXPECT_EQ(hero->GetState(), HeroWalking);
    EXPECT_EQ(g->enteringEffectOn, 0);
}

// The level does have a menu, so a null pointer here comes from the number and not from an empty
// list.
TEST_F(LevelLoad, AMenuNumberOfZeroAttachesNoMenu) {
    Write(7, [](CLevelWriter& w) {
        w.AddMenu().AddItem("a", MenuItemEnabled);
        const int r = w.AddRoom("loading.jpg");
        w.AddActor(r, std::make_unique<CUsableActor>());
    });
    Load(7, 0, 1);
    auto* thing = dynamic_cast<CUsableActor*>(g->GetActor(0, 0));
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->GetMenu(), nullptr);
}

// An actor whose record breaks after its picture and sound were loaded takes
// them with it: nothing of the failed level stays in the engines.
class LevelLoadWithSound : public LevelLoad {
protected:
    LevelLoadWithSound() : LevelLoad(true) {}
};

TEST_F(LevelLoadWithSound, AnActorThatFailsToReadFreesWhatItLoaded) {
    Write(7, [](CLevelWriter& w) {
        const int r = w.AddRoom("loading.jpg");
        auto item = std::make_unique<CPickupItem>();
        item->SetRect(300, 300, 320, 320);
        // A different picture from the background's, so that finding it by name after the failure
        // can mean nothing but the item's own.
        item->SetImageName("lv_sign.png");
        item->SetSoundName("lv_beam.wav");
        item->SetName("Key");
        w.AddActor(r, std::move(item));
    });
    std::string bytes = ReadBytes(7);
    bytes.resize(bytes.size() - 3);  // inside the item's own fields
    WriteBytes(7, bytes);
    // Counted before the load, which may add one for the background but none for the item.
    const int images = g->graphics->GetImageCount();
    const std::string err = Load(7, 0, 0);
    EXPECT_NE(err.find("Can't serialize the actor."), std::string::npos) << err;
    EXPECT_EQ(g->graphics->FindImageByName("lv_sign.png"), nullptr);
    // The room's background stays until the level is released.
    EXPECT_LE(g->graphics->GetImageCount(), images + 1);
    // With sound off there would be no load or free to count.
    ASSERT_TRUE(g->soundEnabled);
    int loaded = 0, freed = 0;
    for (const harness::SoundCall& call : h.SoundLog()) {
        if (call.name != "lv_beam.wav") continue;
        // Each comparison adds 0 or 1. The sound must have been loaded once, which proves that the
        // record broke after that point, and freed once.
        loaded += call.call == "load";
        freed += call.call == "free";
    }
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(freed, 1);
}

// One way to spoil a level: build writes it, damage may alter the finished bytes, and message is
// looked for in the output of the failed load.
struct BrokenCase {
    const char* name;
    std::function<void(CLevelWriter&)> build;
    // Applied to the written bytes.
    std::function<void(std::string&)> damage;
    const char* message;  // empty: fails without a message
};

class BrokenLevel : public LevelLoad, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLevel, FailsWithItsMessage) {
    const BrokenCase& c = GetParam();
    Write(7, c.build);
    // A row with {} here holds an empty std::function, which tests false, and its file is loaded
    // as written.
    if (c.damage) {
        std::string bytes = ReadBytes(7);
        c.damage(bytes);
        WriteBytes(7, bytes);
    }
    const std::string err = Load(7, 0, 0);
    // An empty message needs its own check: find with an empty string succeeds on any text, so the
    // other branch would accept an unexpected message.
    if (c.message[0] == '\0')
        EXPECT_EQ(err, "");
    else
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
}

// The room gets index 0, which the rows use as a literal when they add actors.
void OneRoom(CLevelWriter& w, const std::string& background) { w.AddRoom(background); }

// Numbers are stored as two bytes, low byte first, so size - 2 is the low byte of the file's last
// number. After a room without actors that is its actor count: 0 becomes 1 and the actor's tag is
// missing. In a level without rooms it is the room count: 5 is over the limit of four, and 2 is
// allowed but no room follows.
INSTANTIATE_TEST_SUITE_P(
    Messages, BrokenLevel,
    ::testing::Values(
        BrokenCase{"MissingBackground", [](CLevelWriter& w) { OneRoom(w, "nothere.png"); }, {}, "Can't load bitmap."},
        BrokenCase{"TagWithoutClass",
                   [](CLevelWriter& w) {
                       OneRoom(w, "loading.jpg");
                       // The writer records whatever tag the probe carries; the loader makes
                       // actors by tag and has none to make for this one.
                       w.AddActor(0, std::make_unique<ProbeActor>(TypeTriggerCounter));
                   },
                   {}, "Out of Memory. Can't add actor."},
        BrokenCase{"SetUpOnlyTag",
                   [](CLevelWriter& w) {
                       OneRoom(w, "loading.jpg");
                       // This tag does belong to actors, the puzzles that a level's set-up adds,
                       // yet one in a level file is refused.
                       w.AddActor(0, std::make_unique<ProbeActor>(TypeCloseUpPuzzle));
                   },
                   {}, "Out of Memory. Can't add actor."},
        BrokenCase{"MenuBeyondTheLevels",
                   [](CLevelWriter& w) {
                       for (int i = 0; i < 5; ++i) w.AddMenu();
                       OneRoom(w, "loading.jpg");
                       auto thing = std::make_unique<CUsableActor>();
                       // Five menus exist, so number 7 finds none; unlike 0, which means no menu,
                       // it fails the load.
                       thing->SetMenuIndex(7);
                       w.AddActor(0, std::move(thing));
                   },
                   {}, "Can't load the level. Menu not found."},
        BrokenCase{"CutInsideAnActor",
                   [](CLevelWriter& w) {
                       OneRoom(w, "loading.jpg");
                       // The last record of the file, so the three bytes cut off below are its
                       // own.
                       w.AddActor(0, std::make_unique<CUsableActor>());
                   },
                   [](std::string& b) { b.resize(b.size() - 3); }, "Can't serialize the actor."},
        BrokenCase{"CutBeforeATag", [](CLevelWriter& w) { OneRoom(w, "loading.jpg"); },
                   [](std::string& b) { b[b.size() - 2] = 1; },  // one actor announced, none follows
                   ""},
        BrokenCase{"MoreThanFourRooms", [](CLevelWriter&) {},
                   [](std::string& b) { b[b.size() - 2] = 5; },  // the room count
                   "The level file is damaged."},
        BrokenCase{"RoomsAnnouncedButMissing", [](CLevelWriter&) {},
                   [](std::string& b) { b[b.size() - 2] = 2; }, "The level file is damaged."}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// Nothing of the game before, nor of a load refused half way, stays in the
// hero: the new game's is as the hero is made.
TEST_F(LevelLoad, NewGameStartsFromAFreshHeroAndLoadsLevelOneAfresh) {
    // NewGame starts at level 1, so the file has to be there under that number.
    Write(1, GoodLevel);
    AddProbe(TypeWall, {});
    hero->SetEnergy(10.0f);
    hero->SetFacing(FacingLeft);
    hero->SetSound2Name("mopsel.png");
    ASSERT_EQ(g->NewGame(), 1);
    // The fixture's pointer is taken afresh before it is used, as the hero of the new game need
    // not be the object known so far.
    hero = g->hero;
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetEnergy(), 100.0f);
    EXPECT_EQ(hero->GetFacing(), FacingRight);
    EXPECT_EQ(hero->GetSound2Name(), "");
    EXPECT_EQ(hero->GetImageName(), CHero::kSpriteName);
    EXPECT_EQ(g->level, 1);
    ASSERT_NE(g->GetActor(0, 0), nullptr);
    EXPECT_EQ(g->GetActor(0, 0)->GetType(), TypeUsableActor);  // the old room went first
    EXPECT_NE(g->loadingImage, -1);
}

// A pit from a level file: open, it kills the hero who drops into it.
TEST_F(LevelLoad, APlainPitLoadsAndIsDeadlyUntilCovered) {
    Write(7, [](CLevelWriter& w) {
        // The hero starts away from the pit and is placed over it further down, so loading alone
        // does not decide the outcome.
        w.SetHeroStart(100, 300);
        const int r0 = w.AddRoom("loading.jpg");
        w.AddWall(r0, RECT{0, 438, 640, 479});
        auto pit = std::make_unique<CPit>();
        pit->SetRect(90, 421, 141, 438);
        pit->SetImageName("hole.png");
        w.AddActor(r0, std::move(pit));
    });
    Load(7, 0, 1);
    auto* pit = dynamic_cast<CPit*>(g->GetActor(0, 0));
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(pit->IsCovered(), 0);
    EXPECT_NE(pit->GetImageId(), -1);
    // The fresh load switched the entering effect on; it is ended by hand here instead of being
    // played out.
    g->enteringEffectOn = 0;
    // His feet are at 380 + 30 = 410, 11 pixels above the pit's top at 421, and his 110 to 127
    // lies well within its 90 to 141.
    Place(110.0f, 380.0f, HeroFalling);
    // At most 30 frames, so a pit that fails to kill ends in a failed check and not in an endless
    // loop.
    for (int i = 0; i < 30 && !hero->IsDead(); ++i) Frame();
    EXPECT_TRUE(hero->IsDead());
}

// No file is written for level 9 here; the load must answer 0 with a message of its own, distinct
// from those for a damaged file.
TEST_F(LevelLoad, AMissingFileSaysSo) {
    const std::string err = Load(9, 0, 0);
    EXPECT_NE(err.find("Can't open the level file. Reinstall the game."), std::string::npos);
}

}  // namespace
}  // namespace worldtest
