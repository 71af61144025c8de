// The settings file "mopsel.set": the seven configured keys as u32 scan codes.
#include <cstdint>
#include <string>

#include "platform/Files.h"
#include "shell/Game.h"

namespace {

constexpr const char* kSettingsFile = "mopsel.set";
constexpr uint32_t kKeyCodeLimit = 256;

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
    // File order; a code that no key has is refused like a short file.
    uint32_t* const keys[7] = {&keyLeft, &keyRight, &keyUp, &keyDown, &keyJump, &keyAction, &keyInventory};
    for (uint32_t* key : keys) {
        uint32_t code = 0;
        if (!file.ReadU32(&code) || code >= kKeyCodeLimit) {
            ReportCarriedOnError("Can't load settings.");
            return 0;
        }
        *key = code;
    }
    return 1;
}
