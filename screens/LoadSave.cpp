// The load/save window: eight slots labelled from their save files, OK and
// Cancel. Loading and saving themselves are world/SaveFile.cpp's.
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "core/FindFile.h"
#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
#include "platform/Files.h"
#include "platform/Window.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kSelectedLabel = 0x00FF00;

constexpr RECT kBackground{55, 14, 586, 467};
constexpr RECT kLoadTitle{199, 52, 441, 91};
constexpr RECT kSaveTitle{200, 52, 443, 91};
constexpr RECT kOkSpot{509, 321, 567, 379};
constexpr RECT kCancelSpot{509, 388, 567, 446};
constexpr RECT kOkHover{527, 342, 553, 356};
constexpr RECT kCancelHover{513, 406, 562, 423};

// Slot 0 has its top at 106 and slot 7 at 106 + 45 * 7 = 421. The rows are 20 high, so 25 pixels
// between two of them belong to no slot.
constexpr int kSlotTop = 106;
constexpr int kSlotStep = 45;
// The spot numbers follow the order in which InitLoadSaveScreen adds the hot spots: slots first,
// then OK, then Cancel. With eight slots that makes OK 8 and Cancel 9, and a spot below kSaveSlots
// is itself the slot number.
constexpr int kSpotOk = CGame::kSaveSlots;
constexpr int kSpotCancel = CGame::kSaveSlots + 1;

RECT SlotRow(int slot) { return RECT{160, kSlotTop + kSlotStep * slot, 477, kSlotTop + 20 + kSlotStep * slot}; }
RECT SlotPointer(int slot) { return RECT{120, kSlotTop + kSlotStep * slot, 147, kSlotTop + 22 + kSlotStep * slot}; }

// "Level 2  6.2.2026 9:05": no leading zeros but the minute's.
std::string ComposeLabel(unsigned level, const std::tm& when) {
    char text[96];
    // tm_mon counts from 0 and tm_year from 1900, so 5, 2 and 126 come out as 6.2.2026, month
    // before day.
    std::snprintf(text, sizeof text, "Level %u  %d.%d.%d %d:%02d", level, when.tm_mon + 1, when.tm_mday,
                  when.tm_year + 1900, when.tm_hour, when.tm_min);
    return text;
}

constexpr int kLastLevel = 5;

// The label of one slot: empty without a file, the damaged label for a file
// that would not load (which the window then refuses to load).
std::string ReadSlotLabel(CGame& game, int slot) {
    const std::string path = game.SaveFilePath(slot);
    CFindFile find;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is then the
    // name.
    const std::string name = path.substr(path.rfind('/') + 1);
    // The search matches without regard to case; only the exact name is the slot's.
    if (!find.FindFirst(path.c_str()) || find.entry.name != name) return std::string();

    const std::time_t written = static_cast<std::time_t>(find.entry.timeWrite);
    // The result points into storage that localtime shares between calls, and is null for a time
    // it cannot convert; that case ends as a damaged label below.
    const std::tm* local = std::localtime(&written);
    plat::File file;
    uint16_t level = 0;
    const bool read = file.OpenRead(path) && file.ReadU16(&level);
    file.Close();
    // The tests run left to right, so CheckSaveSlot is asked only about a file whose level was
    // read and lies in 1 to 5. A level of 0 or 6 is already damaged.
    if (local == nullptr || !read || level < 1 || level > kLastLevel || !game.CheckSaveSlot(slot))
        return CGame::kDamagedSlotLabel;
    return ComposeLabel(level, *local);
}

}  // namespace

// A non-zero load opens the window for loading, zero for saving. The state changes only once the
// pictures and hot spots are ready, so a failure among those returns 0 with the former state still
// set.
int CGame::InitLoadSaveScreen(int load) {
    screenImage = graphics->LoadImage(nullptr, "loadsave.jpg");
    if (screenImage == -1) {
        ReportError("Can't initialize load game window.");
        return 0;
    }
    loadSaveTitleImage = graphics->LoadImage(nullptr, load ? "loadgame.bmp" : "savegame.bmp");
    if (loadSaveTitleImage == -1 || !graphics->SetColorKey(loadSaveTitleImage, ColorKeyTopLeftPixel)) return 0;
    slotPointerImage = graphics->LoadImage(nullptr, "ls_pointer.png");
    if (slotPointerImage == -1 || !graphics->SetColorKey(slotPointerImage, ColorKeyTopLeftPixel)) return 0;
    cursorImage = graphics->LoadImage(nullptr, "hand.png");
    if (cursorImage == -1 || !graphics->SetColorKey(cursorImage, kWhite)) return 0;

    hotSpots.RemoveAll();
    for (int slot = 0; slot < kSaveSlots; ++slot) {
        const RECT row = SlotRow(slot);
        if (!AddHotSpot(row.left, row.right, row.top, row.bottom)) return 0;
    }
    if (!AddHotSpot(kOkSpot.left, kOkSpot.right, kOkSpot.top, kOkSpot.bottom) ||
        !AddHotSpot(kCancelSpot.left, kCancelSpot.right, kCancelSpot.top, kCancelSpot.bottom))
        return 0;

    // With -1 no row is marked, and OK neither loads nor saves until a row has been clicked.
    selectedSlot = -1;
    state = load ? StateLoadGame : StateSaveGame;

    slotLabels.RemoveAll();
    for (int slot = 0; slot < kSaveSlots; ++slot) {
        // The labels go in by slot order, since the window later looks them up by slot number. The
        // unique_ptr owns the string until Add has succeeded, so a failed Add frees it; release
        // then leaves it to the list.
        auto label = std::make_unique<std::string>(ReadSlotLabel(*this, slot));
        if (!slotLabels.Add(label.get())) return 0;
        label.release();
    }
    return 1;
}

// The save went wrong and the previous file of the slot stands: say so over
// the room, the way the game shows its messages, and play on after Escape.
void CGame::ShowSaveFailure() {
    const RECT room{0, 38, 640, 480};
    // The scene is drawn once, here: UpdateTextBox paints only its panel and never clears what
    // lies behind it.
    graphics->ClearBackBuffer(0);
    if (currentRoom >= 0 && currentRoom < roomCount && roomBackgrounds[currentRoom] != -1)
        graphics->DrawImage(roomBackgrounds[currentRoom], nullptr, &room, 0);
    if (hero != nullptr) DrawStatusBar();
    // Said here; it must not stand for a later error.
    plat::TakeWriteFailure();
    textBoxText = kSaveFailedText;
    state = StateTextBox;
}

// screenImage doubles as the sign that the window is open, so a second call does nothing. The slot
// labels and selectedSlot are left as they are.
void CGame::ReleaseLoadSaveScreen() {
    if (screenImage == -1) return;
    for (int32_t* id : {&screenImage, &loadSaveTitleImage, &slotPointerImage}) {
        graphics->FreeImage(*id);
        *id = -1;
    }
    hotSpots.RemoveAll();
}

void CGame::UpdateLoadSaveScreen() {
    const COLORREF savedColour = graphics->GetTextColor();
    // Kept from the start of the frame, because the branches below change state before they are
    // done.
    const bool loading = state == StateLoadGame;

    POINT cursor{};
    input->GetCursorPos(&cursor);
    cursorOverHotSpot = 0;
    int hoveredButton = -1;
    const int spot = FindHotSpot(cursor.x, cursor.y);
    if (spot >= 0) {
        cursorOverHotSpot = 1;
        // The flag holds the sound to one playing per visit: it is cleared further down only in a
        // frame where the cursor is over no hot spot.
        if (!hoverSoundPlayed && soundEnabled) {
            sound->Play(hoverSound, 0);
            hoverSoundPlayed = 1;
        }
        if (spot == kSpotOk || spot == kSpotCancel) hoveredButton = spot;

        if (input->IsLeftButtonPressed()) {
            if (spot < kSaveSlots) {
                selectedSlot = spot;
            } else if (spot == kSpotOk) {
                const std::string* label = selectedSlot != -1 ? slotLabels.Get(selectedSlot) : nullptr;
                // A damaged slot holds nothing to load: OK does nothing there.
                const bool damaged = loading && label != nullptr && *label == kDamagedSlotLabel;
                // The flag is set only when loading, so a damaged slot can still be chosen and
                // saved over.
                if (soundEnabled && !damaged) sound->Play(clickSound, 0);
                if (selectedSlot != -1 && !damaged) {
                    if (loading && (label == nullptr || label->empty())) {
                        // An empty slot holds nothing to load.
                    } else if (loading) {
                        ReleaseLoadSaveScreen();
                        if (LoadGame()) {
                            state = StatePlay;
                        } else if (!quitRequested) {
                            // The file let us down after all: say why, then
                            // back to the menu.
                            const std::string why = ReportedErrors();
                            if (window != nullptr)
                                window->ShowMessageBox(
                                    "The saved game could not be loaded." + (why.empty() ? "" : "\n" + why), "Error");
                            state = StateMainMenu;
                            if (!InitMainMenu()) quitRequested = 1;
                        }
                        // The pictures are already freed here. If LoadGame failed with
                        // quitRequested set, state is still StateLoadGame, so the state test below
                        // would not keep the frame from being drawn.
                        return;
                    } else {
                        const int saved = SaveGame();
                        ReleaseLoadSaveScreen();
                        if (saved) {
                            state = StatePlay;
                        } else {
                            ShowSaveFailure();
                        }
                        return;
                    }
                }
            } else {
                if (soundEnabled) sound->Play(clickSound, 0);
                ReleaseLoadSaveScreen();
                if (loading) {
                    state = StateMainMenu;
                    InitMainMenu();
                    Pause(100);
                } else {
                    state = StatePlay;
                }
            }
        }
    }

    // Cancel does not return by itself; its change of state ends the frame here, before the freed
    // pictures would be used.
    if (state != StateLoadGame && state != StateSaveGame) return;
    if (!cursorOverHotSpot) hoverSoundPlayed = 0;
    if (!graphics->ClearBackBuffer(0)) {
        quitRequested = 1;
        return;
    }
    // Later pictures cover earlier ones, so the background comes first and the cursor last.
    graphics->DrawImage(screenImage, nullptr, &kBackground, 0);
    graphics->DrawImage(loadSaveTitleImage, nullptr, loading ? &kLoadTitle : &kSaveTitle, 1);
    if (selectedSlot >= 0 && selectedSlot < kSaveSlots) {
        const RECT pointer = SlotPointer(selectedSlot);
        graphics->DrawImage(slotPointerImage, nullptr, &pointer, 1);
    }
    if (hoveredButton == kSpotOk) graphics->DrawImage(okHoverImage, nullptr, &kOkHover, 1);
    if (hoveredButton == kSpotCancel) graphics->DrawImage(backHoverImage, nullptr, &kCancelHover, 1);
    int slot = 0;
    for (const std::string* label : slotLabels) {
        graphics->SetTextColor(slot == selectedSlot ? kSelectedLabel : savedColour);
        graphics->DrawText(*label, 163, 107 + kSlotStep * slot);
        ++slot;
    }
    // The labels changed the engine's text colour, which outlasts this frame, so the one found on
    // entry is put back.
    graphics->SetTextColor(savedColour);
    DrawCursor();
}
