// The control configuration screen: seven rows, each bound to a key by
// clicking the row and pressing the key; apply, back and defaults. Also the
// writing of the settings file that keeps the bindings between runs.
#include <array>
#include <cstdint>
#include <string>

#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
#include "platform/Files.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"

namespace {

// SaveSettings joins this name straight onto programDir, so programDir has to end in a separator
// for the file to land inside that directory.
constexpr const char* kSettingsFile = "mopsel.set";
constexpr COLORREF kWhite = 0xFFFFFF;
// A COLORREF keeps red in its lowest byte, so full red and green, which make yellow, read 0x00FFFF
// here.
constexpr COLORREF kYellow = 0x00FFFF;
constexpr int kNameX = 440;
constexpr int kPromptY = 450;
constexpr int kPauseMs = 100;

// One row per ControlKey 1..7, in file order. Each row's hot spot is the
// field its key's name is written into: {439, nameY, 546, nameY + 20}.
struct ControlRow {
    // The binding the game plays with. This screen changes it only through apply or defaults, and
    // SaveSettings writes this one, not the working copy.
    uint32_t CGame::*live;
    // The working copy that a key press changes and the rows display. InitControlConfig refills it
    // from live, so changes abandoned with back do not return at the next visit.
    uint32_t CGame::*edit;
    const char* prompt;
    int nameY;
};

constexpr ControlRow kRows[7] = {
    {&CGame::keyLeft, &CGame::editKeyLeft, "Press a key for 'left'", 174},
    {&CGame::keyRight, &CGame::editKeyRight, "Press a key for 'right'", 211},
    {&CGame::keyUp, &CGame::editKeyUp, "Press a key for 'up'", 248},
    {&CGame::keyDown, &CGame::editKeyDown, "Press a key for 'down'", 285},
    {&CGame::keyJump, &CGame::editKeyJump, "Press a key for 'jump'", 322},
    {&CGame::keyAction, &CGame::editKeyAction, "Press a key for 'action'", 359},
    {&CGame::keyInventory, &CGame::editKeyInventory, "Press a key for 'inventory'", 397},
};

// Hot spots 0 to 2, each with the socket its highlight lights while hovered.
struct ControlButton {
    // Tested against the cursor through the hot spot list. The highlight beside it is only a place
    // to draw and does not react to the mouse.
    RECT spot;
    RECT highlight;
};

constexpr ControlButton kButtons[3] = {
    {{175, 245, 253, 267}, {147, 247, 166, 266}},  // apply
    {{165, 290, 255, 309}, {136, 289, 155, 308}},  // back
    {{150, 333, 257, 352}, {125, 333, 144, 352}},  // defaults
};

// These values are positions in the hot spot list, so they must match the order in which
// InitControlConfig adds the spots: the three buttons, then the rows. Hot spot 5, for instance, is
// kRows[2], 'up'.
enum ControlHotSpot { HotSpotApply = 0, HotSpotBack = 1, HotSpotDefaults = 2, HotSpotFirstRow = 3 };

struct NamedKey {
    int code;
    const char* name;
};

// The only keys that can be bound; every other code has the empty name.
constexpr NamedKey kNamedKeys[] = {
    {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "5"}, {7, "6"}, {8, "7"}, {9, "8"}, {10, "9"}, {11, "0"},
    {12, "-"}, {13, "="}, {14, "Back"}, {15, "TAB"},
    {16, "Q"}, {17, "W"}, {18, "E"}, {19, "R"}, {20, "T"}, {21, "Y"}, {22, "U"}, {23, "I"}, {24, "O"}, {25, "P"},
    {26, "{"}, {27, "}"}, {28, "Return"}, {29, "Left Control"},
    {30, "A"}, {31, "S"}, {32, "D"}, {33, "F"}, {34, "G"}, {35, "H"}, {36, "J"}, {37, "K"}, {38, "L"},
    {39, ";"}, {40, "'"},
    {42, "Left Shift"},
    {44, "Z"}, {45, "X"}, {46, "C"}, {47, "V"}, {48, "B"}, {49, "N"}, {50, "M"},
    {51, ","}, {52, "."}, {53, "/"},
    {54, "Right Shift"}, {55, "NumPad *"}, {56, "Left Alt"}, {57, "Space"},
    {71, "NumPad 7"}, {72, "NumPad 8"}, {73, "NumPad 9"}, {74, "NumPad -"},
    {75, "NumPad 4"}, {76, "NumPad 5"}, {77, "NumPad 6"}, {78, "NumPad +"},
    {79, "NumPad 1"}, {80, "NumPad 2"}, {81, "NumPad 3"}, {82, "NumPad 0"},
    {156, "NumPad Enter"}, {157, "Right Control"},
    {181, "NumPad /"},
    {184, "Right Alt"},
    {199, "Home"}, {200, "Up Arrow"}, {201, "Page Up"},
    {203, "Left Arrow"},
    {205, "Right Arrow"},
    {207, "End"}, {208, "Down Arrow"}, {209, "Page Down"}, {210, "Insert"}, {211, "Delete"},
};

// Every entry first gets the empty string, because the value-initialised array holds null pointers
// and GetKeyName builds a std::string from whatever it finds. The table is built at compile time,
// so a code above 255 in kNamedKeys stops the build instead of writing past the end.
constexpr std::array<const char*, 256> BuildKeyNames() {
    std::array<const char*, 256> names{};
    for (const char*& name : names) name = "";
    for (const NamedKey& key : kNamedKeys) names[static_cast<std::size_t>(key.code)] = key.name;
    return names;
}

constexpr std::array<const char*, 256> kKeyNames = BuildKeyNames();

}  // namespace

// The 64-bit parameter takes both an int and a full uint32_t binding without changing the value,
// so a huge stored binding fails the range test and gives the empty name rather than wrapping to a
// negative index.
const char* CGame::KeyName(int64_t code) {
    if (code < 0 || code >= static_cast<int64_t>(kKeyNames.size())) return "";
    return kKeyNames[static_cast<std::size_t>(code)];
}

// Works in two ways. With *key at -1 it reads the keyboard, stores the code it got in *key and may
// bind it to the waiting row; with any other value it only looks up the name. An empty result
// tells UpdateControlConfig to go on waiting.
std::string CGame::GetKeyName(int* key) {
    const bool fromKeyboard = *key == -1;
    if (fromKeyboard) *key = input->GetFirstKeyDown();
    const std::string name = KeyName(*key);
    // A code without a name stops here, so a key that could not be shown in its row is never
    // bound.
    if (!fromKeyboard || name.empty()) return name;
    const uint32_t code = static_cast<uint32_t>(*key);
    // A key some row already holds ends the wait without a change.
    for (const ControlRow& row : kRows)
        if (this->*row.edit == code) return name;
    // waitingKey counts from ControlKeyLeft while kRows counts from 0, hence the subtraction: 5
    // (jump) selects kRows[4]. The range test keeps ControlKeyNone from indexing before the table.
    if (waitingKey >= ControlKeyLeft && waitingKey <= ControlKeyInventory)
        this->*kRows[waitingKey - ControlKeyLeft].edit = code;
    return name;
}

// Hot spots, working copies and state change only after both pictures are loaded and the highlight
// has its colour key, so a failure returns 0 with the state still that of the calling screen.
int CGame::InitControlConfig() {
    screenImage = graphics->LoadImage(nullptr, "control_config.jpg");
    if (screenImage == -1) {
        ReportError("Can't initialize control configuration window.");
        return 0;
    }
    controlHighlightImage = graphics->LoadImage(nullptr, "ctrlcfghot.png");
    if (controlHighlightImage == -1) {
        ReportError("Can't initialize control configuration window.");
        return 0;
    }
    if (!graphics->SetColorKey(controlHighlightImage, kWhite)) return 0;

    // FindHotSpot's result is used as an index into this list, so the previous screen's spots must
    // go before the first one is added.
    hotSpots.RemoveAll();
    for (const ControlButton& button : kButtons)
        AddHotSpot(button.spot.left, button.spot.right, button.spot.top, button.spot.bottom);
    for (const ControlRow& row : kRows) AddHotSpot(439, 546, row.nameY, row.nameY + 20);

    for (const ControlRow& row : kRows) this->*row.edit = this->*row.live;
    waitingKey = ControlKeyNone;
    state = StateControlConfig;
    return 1;
}

// A screenImage of -1 means already released, which makes a second call harmless to the hot spots
// of whichever screen follows.
void CGame::ReleaseControlConfig() {
    if (screenImage == -1) return;
    graphics->FreeImage(screenImage);
    screenImage = -1;
    hotSpots.RemoveAll();
}

// A frame runs in a fixed order: the awaited key, then the mouse, then the drawing. The drawing
// therefore shows the bindings and the prompt as this frame's input left them.
void CGame::UpdateControlConfig() {
    const COLORREF savedColor = graphics->GetTextColor();
    POINT cursor{};
    input->GetCursorPos(&cursor);

    if (waitingKey > ControlKeyNone) {
        // The -1 asks GetKeyName to read the keyboard. Any key with a name ends the wait, even one
        // already bound to a row, which changes nothing.
        int key = -1;
        if (!GetKeyName(&key).empty()) waitingKey = ControlKeyNone;
    }

    cursorOverHotSpot = 0;
    const RECT* highlight = nullptr;
    const int hovered = FindHotSpot(cursor.x, cursor.y);
    if (hovered >= 0) {
        cursorOverHotSpot = 1;
        // The sound plays once per visit: the flag stays set while the cursor is over a hot spot
        // and is cleared below in the first frame it is over none.
        if (soundEnabled && !hoverSoundPlayed) {
            sound->Play(hoverSound, 0);
            hoverSoundPlayed = 1;
        }
        if (hovered < HotSpotFirstRow) highlight = &kButtons[hovered].highlight;
        if (input->IsLeftButtonPressed()) {
            if (hovered < HotSpotFirstRow && soundEnabled) sound->Play(clickSound, 0);
            switch (hovered) {
            case HotSpotApply:
                // The copy has to come before SaveSettings, which writes the live bindings. Apply
                // then leaves the screen through the same steps as back, even when the save
                // failed.
                for (const ControlRow& row : kRows) this->*row.live = this->*row.edit;
                SaveSettings();
                [[fallthrough]];
            case HotSpotBack:
                // Unapplied working copies are dropped.
                state = StateMainMenu;
                // Releasing clears the hot spot list that the screens share, so it runs before
                // InitMainMenu; afterwards it would wipe any spots the menu had added.
                ReleaseControlConfig();
                InitMainMenu();
                Pause(kPauseMs);
                break;
            case HotSpotDefaults:
                // In force at once, without apply; the screen stays open.
                SetDefaultKeys();
                // Without this the rows would go on showing the old working copies, and a later
                // apply would put those back over the defaults.
                for (const ControlRow& row : kRows) this->*row.edit = this->*row.live;
                waitingKey = ControlKeyNone;
                SaveSettings();
                Pause(kPauseMs);
                break;
            default:
                // Hot spot 7 gives 7 - 3 + 1 = 5, the jump row. Clicking another row while one is
                // waiting simply moves the wait to it.
                waitingKey = hovered - HotSpotFirstRow + ControlKeyLeft;
                break;
            }
        }
    }
    if (!cursorOverHotSpot) hoverSoundPlayed = 0;
    // Apply and back have already freed screenImage, so nothing below may run after them. The text
    // colour has not been touched yet and needs no restoring on this path.
    if (state != StateControlConfig) return;

    graphics->DrawImage(screenImage, nullptr, nullptr, 0);
    graphics->SetTextColor(kYellow);
    // The prompt is centred on the 640-pixel screen: one 200 pixels wide starts at x = 220.
    if (waitingKey >= ControlKeyLeft && waitingKey <= ControlKeyInventory) {
        const char* prompt = kRows[waitingKey - ControlKeyLeft].prompt;
        SIZE extent{};
        graphics->GetTextExtent(extent, prompt);
        graphics->DrawText(prompt, (640 - extent.cx) / 2, kPromptY);
    }
    for (const ControlRow& row : kRows) graphics->DrawText(KeyName(this->*row.edit), kNameX, row.nameY);
    graphics->SetTextColor(savedColor);

    if (highlight != nullptr && !graphics->DrawImage(controlHighlightImage, nullptr, highlight, 1)) quitRequested = 1;
    DrawCursor();
}

// The file is the seven live bindings as 32-bit values in kRows order, with nothing to label them.
// Reordering kRows would therefore change what an existing file means.
int CGame::SaveSettings() {
    // Through a temporary file: a failed write leaves the previous file whole.
    plat::AtomicFile file;
    bool written = file.Open(programDir + kSettingsFile);
    // The && skips the remaining writes after the first failure, and the file is then never
    // committed.
    for (const ControlRow& row : kRows) written = written && file.Out().WriteU32(this->*row.live);
    if (!written || !file.Commit(plat::Durability::OnDisk)) {
        ReportCarriedOnError("Can't save settings.");
        return 0;
    }
    return 1;
}
