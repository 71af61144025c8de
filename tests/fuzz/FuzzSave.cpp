// The save file through the save loader on the headless game. A load either
// fails and leaves no half-restored level, or restores one that plays; a
// restored game saves, and that save loads back to the same bytes; loading it
// again takes no further pictures.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "graphics/GraphicsEngine.h"
#include "platform/Files.h"

namespace {

int LoadSlot(CGame& g, int slot) {
    g.selectedSlot = slot;
    const int result = g.LoadGame();
    // The loading picture could not be shown: the game would end here.
    g.quitRequested = 0;
    return result;
}

std::string SaveSlot(CGame& g, int slot) {
    g.selectedSlot = slot;
    FUZZ_CHECK(g.SaveGame() == 1);
    return fuzz::ReadWhole(g.SaveFilePath(slot));
}

void Prepare(fuzz::Game& game) {
    game.G().ReleaseLevel();
    game.EnsureHero();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Game& game = fuzz::Game::Get();
    static const bool prepared = (Prepare(game), game.KeepPictures(), true);
    (void)prepared;
    CGame& g = game.G();

    FUZZ_CHECK(fuzz::WriteInput(g.SaveFilePath(0), data, size));
    const int result = LoadSlot(g, 0);
    FUZZ_CHECK(result == 0 || result == 1);
    if (!result) {
        FUZZ_CHECK(g.roomCount == 0 || g.currentRoom < g.roomCount);
    } else {
        FUZZ_CHECK(g.level >= 1 && g.level <= 5);
        FUZZ_CHECK(g.roomCount >= 1 && g.roomCount <= 4);
        FUZZ_CHECK(g.currentRoom >= 0 && g.currentRoom < g.roomCount);
        FUZZ_CHECK(g.hero != nullptr && std::isfinite(g.hero->GetEnergy()));
        for (int r = 0; r < g.roomCount; ++r) FUZZ_CHECK(g.roomBackgrounds[r] != -1);

        const std::string first = SaveSlot(g, 1);
        FUZZ_CHECK(LoadSlot(g, 1) == 1);
        FUZZ_CHECK(SaveSlot(g, 2) == first);
        game.PlayFrames(3);
    }
    g.ReleaseLevel();
    // Pictures shared by name between the level file's actors and the saved
    // ones may stay loaded when the two do not match (a damaged save), but a
    // second load of the same file adds none.
    const std::set<int> afterOnce = fuzz::PictureIds(g);
    if (afterOnce != game.Kept()) {
        FUZZ_CHECK(fuzz::WriteInput(g.SaveFilePath(0), data, size));
        LoadSlot(g, 0);
        g.ReleaseLevel();
        fuzz::CheckPicturesWithin(g, afterOnce);
    }

    fuzz::FreePicturesBeyond(g, game.Kept());
    game.RestartWhenAKeptPictureIsGone(Prepare);
    plat::RemoveFile(game.Dir() + "s1.sav");
    plat::RemoveFile(game.Dir() + "s2.sav");
    fuzz::CheckNoStrayFiles({"s0.sav"});
    return 0;
}
