// Every sound of the sound pack loads through the sound engine the way the
// game loads it, and plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Audio.h"
#include "platform/HeadlessPlatform.h"
#include "sound/SoundEngine.h"
#include "support/ScratchDir.h"
#include "tools/Generator.h"

namespace {

// Runs each sound entry of the catalogue through one engine. A failed load stops the test, since
// the returned id feeds Play and Stop, while a failed Play or Stop is only recorded and the loop
// goes on.
TEST(SoundLoad, EverySoundLoadsAndPlaysThroughTheSoundEngine) {
    const gen::Catalogue catalogue = gen::GameCatalogue();
    ScratchDir data;
    ASSERT_FALSE(data.path().empty());
    std::string error;
    ASSERT_EQ(gen::WritePacks(catalogue, data.path(), &error), 1) << error;
    // The cache directory is created before the engine is pointed at it, and the scratch directory
    // is declared before the engine so that it outlives it.
    std::filesystem::create_directories(data / "cache2");

    plat::HeadlessPlatform host;
    CSoundEngine engine(host);
    ASSERT_EQ(engine.Init(nullptr, 2, 2, 22050, 16), 1);
    engine.SetCacheDir(data / "cache2/");
    ASSERT_EQ(engine.OpenPack(data / "s.pk"), 1);
    for (const gen::SoundEntry& e : catalogue.Sounds()) {
        const int id = engine.LoadSound(e.name);
        ASSERT_NE(id, -1) << e.name;
        EXPECT_EQ(engine.Play(id, 0), 1) << e.name;
        EXPECT_EQ(engine.Stop(id), 1) << e.name;
    }
    engine.FreeAllSounds();
    engine.ClosePack();
    engine.Shutdown();
}

}  // namespace
