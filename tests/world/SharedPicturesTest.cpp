// Level and save records that name a picture of the game's own screens are
// refused with a message that names the file; sharing such a picture by name
// would let the level's release take it from the screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actors/RecordFile.h"
#include "actors/UsableActor.h"
#include "objects/LadderZone.h"
#include "objects/PickupItem.h"
#include "platform/Files.h"
#include "shell/Game.h"
#include "support/Harness.h"
#include "tools/LevelWriter.h"
#include "tools/levels/LevelChecker.h"
#include "world/Hero.h"
#include "world/SharedPictures.h"

namespace {

constexpr int kLevel = 7;  // a level without a set-up of its own
constexpr const char* kLevelPicture = "lv_vine.png";

std::string U16(int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
std::string U32(uint32_t v) { return U16(static_cast<int>(v & 0xFFFF)) + U16(static_cast<int>(v >> 16)); }

// An actor's record, tag first, as the game writes it.
std::string RecordOf(CActor& actor) {
    plat::File scratch;
    if (!scratch.OpenScratch()) return "<no scratch file>";
    CRecordFile record(scratch);
    if (!actor.Serialize(record, 1, nullptr, nullptr)) return "<record not written>";
    std::string bytes(static_cast<std::size_t>(scratch.Tell()), '\0');
    if (!scratch.Seek(0) || !scratch.Read(bytes.data(), bytes.size())) return "<record not read back>";
    return bytes;
}

// A save of level 1: the hero, nothing carried, one room with a ladder zone.
// The picture is named by the ladder zone's record, or by the hero's.
std::string SaveNaming(const std::string& picture, bool byTheHero = false) {
    CHero hero;
    hero.SetRect(100, 200, 117, 230);
    CLadderZone zone;
    zone.SetRect(10, 10, 40, 200);
    (byTheHero ? static_cast<CActor&>(hero) : zone).SetImageName(picture);
    return U16(1) + U16(0) + RecordOf(hero) + U16(0) + U16(0) + U32(0) + U32(0) + U32(0) + U16(1) + U16(1) +
           RecordOf(zone);
}

// The places a level record names a picture.
struct Site {
    const char* name;
    std::function<void(CLevelWriter&, const std::string&)> build;
};

std::vector<Site> Sites() {
    auto room = [](CLevelWriter& w, const std::string& background) {
        w.SetHeroStart(50, 60);
        const int r = w.AddRoom(background);
        w.AddWall(r, RECT{0, 400, 640, 480});
        return r;
    };
    return {
        {"room background", [room](CLevelWriter& w, const std::string& n) { room(w, n); }},
        {"actor picture",
         [room](CLevelWriter& w, const std::string& n) {
             auto zone = std::make_unique<CLadderZone>();
             zone->SetRect(10, 10, 40, 200);
             zone->SetImageName(n);
             w.AddActor(room(w, kLevelPicture), std::move(zone));
         }},
        {"usable object's picture",
         [room](CLevelWriter& w, const std::string& n) {
             auto thing = std::make_unique<CUsableActor>();
             thing->SetRect(200, 200, 230, 230);
             thing->SetHasPicture(1);
             thing->SetPictureName(n);
             w.AddActor(room(w, kLevelPicture), std::move(thing));
         }},
        {"item's close-up",
         [room](CLevelWriter& w, const std::string& n) {
             auto item = std::make_unique<CPickupItem>();
             item->SetRect(300, 300, 320, 320);
             item->SetImageName(kLevelPicture);
             item->SetName("Key");
             item->SetHasCloseUp(1);
             item->SetCloseUpImageName(n);
             w.AddActor(room(w, kLevelPicture), std::move(item));
         }},
    };
}

// The game's list is the generator's interface and hero pictures, but the
// loading picture, which nothing keeps.
TEST(SharedPictures, AreThePicturesTheGameLoadsOutsideItsLevels) {
    std::set<std::string> generated;
    for (const std::string& name : gen::InterfacePictureNames())
        if (name != "loading.jpg") generated.insert(name);
    const std::vector<std::string>& listed = SharedPictureNames();
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), generated);
    EXPECT_TRUE(IsSharedPictureName("MILK.png"));
    EXPECT_FALSE(IsSharedPictureName("loading.jpg"));
    EXPECT_FALSE(IsSharedPictureName(kLevelPicture));
}

class SharedPictureRecords : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(h.Start(), harness::kRunning);
        h.Step();
        ASSERT_EQ(h.Game().NewGame(), 1);  // a level loads only for a hero
        h.Game().ReleaseLevel();
    }

    // Loads level 7 built with the picture at the site; answers the load's
    // result and what it reported.
    int LoadLevelNaming(const Site& site, const std::string& picture, std::string* errors) {
        CLevelWriter w;
        site.build(w, picture);
        EXPECT_EQ(w.WriteFile(h.Game().LevelFilePath(kLevel)), 1);
        ::testing::internal::CaptureStderr();
        const int loaded = h.Game().LoadLevel(kLevel, 0);
        *errors = ::testing::internal::GetCapturedStderr();
        h.Game().ReleaseLevel();
        return loaded;
    }

    harness::Harness h{harness::Options{.soundDevice = false}};
};

TEST_F(SharedPictureRecords, ALevelNamingAnyOfThemIsRefusedWithTheFilesName) {
    std::string errors;
    for (const Site& site : Sites()) {
        SCOPED_TRACE(site.name);
        ASSERT_EQ(LoadLevelNaming(site, kLevelPicture, &errors), 1) << errors;
        for (const std::string& name : SharedPictureNames()) {
            SCOPED_TRACE(name);
            EXPECT_EQ(LoadLevelNaming(site, name, &errors), 0);
            EXPECT_NE(errors.find(SharedPictureRefusal(h.Game().LevelFilePath(kLevel), name)), std::string::npos)
                << errors;
            EXPECT_NE(errors.find("level7.lvl"), std::string::npos);
        }
    }
    // Every screen still has its pictures: a new game plays, its inventory
    // opens and closes, and nothing is missing.
    CGame& g = h.Game();
    ASSERT_EQ(g.NewGame(), 1);
    g.ReleaseMainMenu();
    g.enteringEffectOn = 0;
    g.state = StatePlay;
    h.Step(5);
    ASSERT_EQ(g.InitInventory(), 1);
    h.Step(3);
    g.ReleaseInventory();
    g.state = StatePlay;
    h.Step(5);
    EXPECT_FALSE(h.Ended());
    EXPECT_EQ(h.State(), StatePlay);
    EXPECT_TRUE(h.MessageBoxes().empty()) << h.MessageBoxes().front();
}

TEST_F(SharedPictureRecords, ASaveNamingAnyOfThemIsRefusedWithTheFilesName) {
    CGame& g = h.Game();
    const std::string path = g.SaveFilePath(1);
    ASSERT_TRUE(harness::WriteFile(path, SaveNaming(kLevelPicture)));
    ASSERT_EQ(g.CheckSaveSlot(1), 1) << "the fixture reads with a level's picture";
    for (const bool byTheHero : {false, true}) {
        SCOPED_TRACE(byTheHero ? "in the hero's record" : "in an actor's record");
        for (const std::string& name : SharedPictureNames()) {
            // The hero's own picture is the one his record names.
            if (byTheHero && name == CHero::kSpriteName) continue;
            SCOPED_TRACE(name);
            ASSERT_TRUE(harness::WriteFile(path, SaveNaming(name, byTheHero)));
            ::testing::internal::CaptureStderr();
            const int read = g.CheckSaveSlot(1);
            const std::string errors = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(read, 0);
            EXPECT_NE(errors.find(SharedPictureRefusal(path, name)), std::string::npos) << errors;
            EXPECT_NE(errors.find("s1.sav"), std::string::npos);
        }
    }
    ASSERT_TRUE(harness::WriteFile(path, SaveNaming(CHero::kSpriteName, true)));
    EXPECT_EQ(g.CheckSaveSlot(1), 1);
}

}  // namespace
