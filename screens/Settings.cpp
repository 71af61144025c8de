// The settings file "mopsel.set": the seven configured keys as u32 scan codes.
#include <cstdint>
#include <string>

#include "platform/Files.h"
#include "shell/Game.h"

namespace {

constexpr const char* kSettingsFile = "mopsel.set";

}  // namespace

void CGame::SetDefaultKeys() {
    keyLeft = 203;
    keyRight = 205;
    keyUp = 200;
    keyDown = 208;
    keyJump = 57;
    keyAction = 56;
    keyInventory = 15;
}

int CGame::LoadSettings() {
    plat::File file;
    if (!file.OpenRead(std::string(programDir) + kSettingsFile)) {
        ReportCarriedOnError("Can't load settings.");
        return 0;
    }
    // File order. Any code is kept: one that no key has is never down and
    // shows an empty name, so the other six keys stay as the player set them.
    uint32_t* const keys[7] = {&keyLeft, &keyRight, &keyUp, &keyDown, &keyJump, &keyAction, &keyInventory};
    for (uint32_t* key : keys) {
        uint32_t code = 0;
        if (!file.ReadU32(&code)) {
            ReportCarriedOnError("Can't load settings.");
            return 0;
        }
        *key = code;
    }
    return 1;
}
