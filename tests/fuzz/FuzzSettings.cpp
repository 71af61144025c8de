// The settings file on the running game: a file of 28 bytes or more gives its
// first seven codes, whatever they are, a shorter one fails; a key of a code
// no key has is never down; the game writes the keys back as it read them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Game& game = fuzz::Game::Get();
    CGame& g = game.G();
    const std::string path = game.Dir() + "mopsel.set";
    FUZZ_CHECK(fuzz::WriteInput(path, data, size));
    g.SetDefaultKeys();
    const int ok = g.LoadSettings();
    FUZZ_CHECK(ok == (size >= 28 ? 1 : 0));
    fuzz::CheckNoStrayFiles({"mopsel.set"});
    if (!ok) return 0;

    uint32_t* const keys[7] = {&g.keyLeft, &g.keyRight, &g.keyUp, &g.keyDown, &g.keyJump, &g.keyAction,
                               &g.keyInventory};
    for (int i = 0; i < 7; ++i) {
        uint32_t code = 0;
        std::memcpy(&code, data + 4 * i, 4);  // little-endian, as the machine is
        FUZZ_CHECK(*keys[i] == code);
        if (code >= 256) {
            FUZZ_CHECK(g.input->IsKeyDown(code) == 0);
            FUZZ_CHECK(std::string(CGame::KeyName(code)).empty());
        }
    }
    FUZZ_CHECK(g.SaveSettings() == 1);
    FUZZ_CHECK(fuzz::ReadWhole(path) == std::string(reinterpret_cast<const char*>(data), 28));
    g.SetDefaultKeys();
    return 0;
}
