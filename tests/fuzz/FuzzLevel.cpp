// The level file through the level loader on the headless game. The first
// byte picks the level (1 to 5: the per-level set-up and the puzzle classes
// follow from it) and a restoring load; the rest is the file. A load either
// fails, or leaves rooms that draw and a level that plays; after its release
// a second load of the file takes no picture the first did not leave.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "graphics/GraphicsEngine.h"

namespace {

void Prepare(fuzz::Game& game) {
    game.G().ReleaseLevel();
    game.EnsureHero();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    fuzz::Game& game = fuzz::Game::Get();
    static const bool prepared = (Prepare(game), game.KeepPictures(), true);
    (void)prepared;
    CGame& g = game.G();
    const int number = 1 + data[0] % 5;
    const int restore = (data[0] >> 4) & 1;

    game.EnsureHero();
    FUZZ_CHECK(fuzz::WriteInput(g.LevelFilePath(number), data + 1, size - 1));
    const int result = g.LoadLevel(number, restore);
    FUZZ_CHECK(result == 0 || result == 1);
    if (result) {
        FUZZ_CHECK(g.level == number);
        FUZZ_CHECK(g.roomCount >= 0 && g.roomCount <= 4);
        for (int r = 0; r < g.roomCount; ++r) FUZZ_CHECK(g.roomBackgrounds[r] != -1);
        FUZZ_CHECK(g.hero != nullptr && std::isfinite(g.hero->GetEnergy()));
        if (!restore && g.roomCount > 0) {
            FUZZ_CHECK(g.currentRoom == 0);
            game.PlayFrames(5);
        }
    }
    g.ReleaseLevel();
    // Some pictures stay in the store after a release by design: an item's
    // close-up, an object's picture, and, after a restoring load, the file's
    // actors' (the restored actors share them by name); a failed load may
    // keep those of the object it failed on (the game ends after it). A
    // second load of the same file must not add to them.
    const std::set<int> afterOnce = fuzz::PictureIds(g);
    if (afterOnce != game.Kept()) {
        game.EnsureHero();
        g.LoadLevel(number, restore);
        g.ReleaseLevel();
        fuzz::CheckPicturesWithin(g, afterOnce);
    }
    fuzz::FreePicturesBeyond(g, game.Kept());
    game.RestartWhenAKeptPictureIsGone(Prepare);
    fuzz::CheckNoStrayFiles({});
    game.G().state = StatePlay;
    return 0;
}
