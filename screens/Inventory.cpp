// The inventory screen: the carried items and the food, eating, using an item
// on the target, and the close-up view of an item.
#include <algorithm>
#include <string>

#include "actors/UsableActor.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
#include "objects/ItemGiver.h"
#include "objects/PickupItem.h"
#include "platform/Files.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"
#include "world/Hero.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
// Marks a picture that has no transparent colour; InitInventory skips SetColorKey for it.
constexpr COLORREF kNoKey = 0xFFFFFFFE;
// With red in the lowest byte of a COLORREF, this is cyan.
constexpr COLORREF kDescriptionColour = 0xFFFF00;
constexpr POINT kScreenCorner{16, 22};
constexpr POINT kDescriptionAt{110, 395};

// Positions in the hot spot list, in the order InitInventory adds them: buttons and arrows, foods,
// then slots. Hot spot 9 is slot 0 and hot spot 36 is slot 27, the last one.
enum InventorySpot {
    SpotUse,
    SpotBack,
    SpotCombine,
    SpotView,
    SpotArrowUp,
    SpotArrowDown,
    SpotMilk,
    SpotCake,
    SpotHamburger,
    SpotFirstSlot,
};

constexpr int kButtonCount = SpotMilk;  // buttons and arrows come first
constexpr int kSlotColumns = 7;
constexpr int kSlotRows = 4;
constexpr int kSlotCount = kSlotColumns * kSlotRows;
// inventorySelection holds one number for both kinds: -1 for nothing, 0 to 27 for a carried item's
// slot, and from here on a food, in kFoods order.
constexpr int kFirstFoodSelection = kSlotCount;  // 28 milk, 29 cake, 30 hamburger

struct InventoryPicture {
    const char* file;
    // The game field that receives the loaded image id; -1 there means no image.
    int32_t CGame::*field;
    COLORREF colorKey;
};

constexpr InventoryPicture kPictures[] = {
    {"inventory.jpg", &CGame::screenImage, kNoKey},
    {"hot_view.png", &CGame::viewHoverImage, kWhite},
    {"hot_use.png", &CGame::useHoverImage, kWhite},
    {"hot_com.png", &CGame::combineHoverImage, kWhite},
    {"inv_arrow_up.png", &CGame::arrowUpImage, kWhite},
    {"inv_arrow_down.png", &CGame::arrowDownImage, kWhite},
    {"hand.png", &CGame::cursorImage, kWhite},
    {"inv_nums.png", &CGame::digitsImage, ColorKeyTopLeftPixel},
    {"milk.png", &CGame::milkImage, ColorKeyTopLeftPixel},
    {"cake.png", &CGame::cakeImage, ColorKeyTopLeftPixel},
    {"hamburger.png", &CGame::hamburgerImage, ColorKeyTopLeftPixel},
};

struct Button {
    RECT spot;
    int32_t CGame::*hoverImage;
    // Where the hover picture is drawn, which may be smaller than the area that reacts to the
    // mouse.
    RECT hoverAt;
};

// In hot-spot order; the arrows draw into their own rectangles.
constexpr Button kButtons[kButtonCount] = {
    {{543, 229, 601, 287}, &CGame::useHoverImage, {554, 251, 592, 267}},
    {{471, 377, 529, 435}, &CGame::backHoverImage, {474, 399, 523, 416}},
    {{543, 304, 601, 362}, &CGame::combineHoverImage, {551, 324, 599, 341}},
    {{543, 377, 601, 435}, &CGame::viewHoverImage, {549, 400, 594, 416}},
    {{437, 378, 459, 403}, &CGame::arrowUpImage, {437, 378, 459, 403}},
    {{437, 403, 459, 428}, &CGame::arrowDownImage, {437, 403, 459, 428}},
};

// One row per food, in the order of SpotMilk to SpotHamburger. Hit testing, eating and drawing all
// index this table, so the order must stay in step with the enum.
struct Food {
    RECT spot;
    uint32_t CGame::*count;
    int32_t CGame::*image;
    int energy;
    const char* description;
    RECT pictureAt;
    RECT digitAt;
    const char* pictureFailure;  // null: no text
    const char* digitFailure;
};

constexpr Food kFoods[] = {
    {{59, 195, 104, 240}, &CGame::milkCount, &CGame::milkImage, 10, "Milk (10% Energy)", {70, 195, 93, 240},
     {59, 195, 69, 209}, "Can't blit milk surface.", "Can't blit nums surface."},
    {{110, 195, 155, 240}, &CGame::cakeCount, &CGame::cakeImage, 30, "Cake (30% Energy)", {110, 199, 155, 237},
     {110, 195, 120, 209}, nullptr, nullptr},
    {{110, 246, 155, 291}, &CGame::hamburgerCount, &CGame::hamburgerImage, 50, "Hamburger (50% Energy)",
     {110, 250, 155, 283}, {110, 246, 120, 260}, nullptr, nullptr},
};

constexpr int kMaxEnergy = 100;

// Slots are 45-pixel squares placed every 51 pixels, numbered along each row. Slot 9 is column 2,
// row 1, which gives {277, 208, 322, 253}.
RECT SlotRect(int slot) {
    const int c = slot % kSlotColumns;
    const int r = slot / kSlotColumns;
    return {175 + 51 * c, 157 + 51 * r, 220 + 51 * c, 202 + 51 * r};
}

// Eats the selected food, or tries the selected item on the target. Eating keeps the inventory
// open; an item that fits closes it and returns to play or to a picture.
void UseSelection(CGame& g) {
    if (g.inventorySelection >= kFirstFoodSelection && g.inventorySelection < kFirstFoodSelection + 3) {
        const Food& food = kFoods[g.inventorySelection - kFirstFoodSelection];
        if (g.hero == nullptr) return;
        // Eating drops the fraction of the energy.
        int energy = static_cast<int>(g.hero->GetEnergy());
        // At full energy nothing is eaten and the count stays, though the selection is still
        // dropped. Energy 85.6 plus a hamburger counts as 85 + 50 and is capped at 100.
        if (energy < kMaxEnergy && g.*food.count > 0) {
            --(g.*food.count);
            energy = std::min(energy + food.energy, kMaxEnergy);
            g.hero->SetEnergy(static_cast<float>(energy));
        }
        g.inventorySelection = -1;
        g.Pause(150);
        return;
    }
    const bool itemSelected = g.inventorySelection >= 0 && g.inventorySelection < kSlotCount;
    // An inventory opened without a target, or with no item selected, ignores the use button and
    // stays open.
    if (g.inventoryForTarget != 1 || g.target == nullptr || !itemSelected) return;

    CPickupItem* item = g.GetCarriedItem(g.inventorySelection);
    auto* usable = dynamic_cast<CUsableActor*>(g.target);
    if (item == nullptr || usable == nullptr) {
        g.quitRequested = 1;
        return;
    }
    // Only the first required name is compared, without regard to case. A mismatch returns before
    // anything has changed, so the player can try another item.
    const std::string* required = usable->GetRequiredItems().Get(0);
    if (required == nullptr || !plat::EqualsNoCase(item->GetName(), *required)) return;

    if (!item->IsKeptAfterUse()) g.RemoveCarriedItem(g.inventorySelection);
    // The inventory is closed and play set before OnUsed, so that the picture branch can replace
    // the state. Setting StatePlay afterwards would cancel the picture view.
    g.ReleaseInventory();
    g.state = StatePlay;
    if (usable->OnUsed() == ActionShowPicture) {
        g.pictureImage = usable->GetPictureId();
        if (g.pictureImage != -1) {
            g.state = StatePictureView;
            g.pictureReturnState = StatePlay;
            g.Pause(200);
        }
    }
    // The type test is what makes the static_cast valid; other usable actors skip the hand-over.
    if (usable->GetType() == TypeItemGiver) g.HandOverItem(static_cast<CItemGiver*>(usable));
    g.TriggerLinkedActors(usable);
}

// Plays once per selection: UpdateInventory clears selectSoundPlayed when another entry is
// clicked. While the sound is still running the call does nothing and leaves the flag as it was.
void PlaySelectSound(CGame& g) {
    if (!g.soundEnabled || g.selectSoundPlayed || g.sound->IsPlaying(g.selectSound)) return;
    g.selectSoundPlayed = 1;
    g.sound->Play(g.selectSound, 0);
}

// 0 when a drawing failed; the messages that have a text are reported here.
int DrawInventory(CGame& g, int hoveredButton, COLORREF savedColour) {
    // The background is drawn from (16, 22), so the strips above and to the left of it are not
    // covered by it and would keep old pixels without this.
    g.graphics->ClearBackBuffer(0);
    const RECT screen{kScreenCorner.x, kScreenCorner.y, kScreenCorner.x + g.graphics->GetImageWidth(g.screenImage),
                      kScreenCorner.y + g.graphics->GetImageHeight(g.screenImage)};
    if (!g.graphics->DrawImage(g.screenImage, nullptr, &screen, 0)) return 0;

    const int carried = g.carriedIndexes.GetCount();
    // There are only 28 slots, so items carried beyond that are neither placed nor updated here.
    for (int k = 0; k < carried && k < kSlotCount; ++k) {
        CPickupItem* item = g.GetCarriedItem(k);
        if (item == nullptr) {
            CGame::ReportError("Item not found.");
            return 0;
        }
        const RECT slot = SlotRect(k);
        // The item gets its slot's rectangle first, so that Update works with its place on this
        // screen. This overwrites whatever rectangle the item had before.
        item->SetRect(slot.left, slot.top, slot.right, slot.bottom);
        item->Update(*g.graphics, *g.sound, *g.frameTimer);
    }

    for (const Food& food : kFoods) {
        const uint32_t count = g.*food.count;
        if (count == 0) continue;
        if (!g.graphics->DrawImage(g.*food.image, nullptr, &food.pictureAt, 1)) {
            if (food.pictureFailure != nullptr) CGame::ReportError(food.pictureFailure);
            return 0;
        }
        const int n = static_cast<int>(std::min<uint32_t>(count, 0x7FFF));
        // The digits picture is a row of cells 10 pixels wide and 14 high, starting with 1, as a
        // count of 0 is skipped above. A count of 3 takes {20, 0, 30, 14}. The cap on n keeps the
        // cast and the multiplication within int.
        const RECT digit{10 * (n - 1), 0, 10 * n, 14};
        if (!g.graphics->DrawImage(g.digitsImage, &digit, &food.digitAt, 1)) {
            if (food.digitFailure != nullptr) CGame::ReportError(food.digitFailure);
            return 0;
        }
    }

    if (g.inventorySelection >= 0) {
        std::string description;
        if (g.inventorySelection >= kFirstFoodSelection) {
            // Selection 29 gives index 1, the cake. The min keeps a larger number from reading
            // past the table.
            description = kFoods[std::min(g.inventorySelection - kFirstFoodSelection, 2)].description;
        } else {
            CPickupItem* item = g.GetCarriedItem(g.inventorySelection);
            if (item == nullptr) {
                CGame::ReportError("Item not found.");
                return 0;
            }
            description = item->GetDescription();
        }
        g.graphics->SetTextColor(kDescriptionColour);
        const int drawn = g.graphics->DrawText(description, kDescriptionAt.x, kDescriptionAt.y);
        // The colour is put back before the result is tested, so a failed draw does not leave the
        // description's colour behind.
        g.graphics->SetTextColor(savedColour);
        if (!drawn) {
            CGame::ReportError("Can't draw item description.");
            return 0;
        }
        const RECT s = g.selectionRect;
        // Each pair is a 5-pixel square cut from a quarter of the frame picture and the corner of
        // the selection it goes to: top right, top left, bottom right, bottom left.
        const RECT corners[4][2] = {
            {{5, 0, 10, 5}, {s.right - 5, s.top, s.right, s.top + 5}},
            {{0, 0, 5, 5}, {s.left - 2, s.top - 2, s.left + 3, s.top + 3}},
            {{5, 5, 10, 10}, {s.right - 5, s.bottom - 5, s.right, s.bottom}},
            {{0, 5, 5, 10}, {s.left, s.bottom - 5, s.left + 5, s.bottom}},
        };
        for (const auto& corner : corners)
            if (!g.graphics->DrawImage(g.selectFrameImage, &corner[0], &corner[1], 1)) return 0;
    }

    if (hoveredButton >= 0 && hoveredButton < kButtonCount) {
        const Button& button = kButtons[hoveredButton];
        if (!g.graphics->DrawImage(g.*button.hoverImage, nullptr, &button.hoverAt, 1)) return 0;
    }

    if (g.hero != nullptr) {
        // One segment stands for ten points, rounded down: energy 73 draws 7. Energy below ten
        // still draws one segment, so the bar of a living hero is not empty.
        int segments = static_cast<int>(g.hero->GetEnergy()) / 10;
        if (segments < 1) ++segments;
        const RECT cell{250, 0, 260, 14};
        for (int i = 0; i < segments; ++i) {
            const RECT at{97 + 7 * i, 319, 104 + 7 * i, 336};
            if (!g.graphics->DrawImage(g.hudElementsImage, &cell, &at, 1)) return 0;
        }
    }
    return 1;
}

}  // namespace

// Loads the pictures, then rebuilds the hot spots, and switches the state last. Any picture that
// fails to load returns 0 before the hot spots or the state are touched.
int CGame::InitInventory() {
    for (const InventoryPicture& picture : kPictures) {
        const int id = graphics->LoadImage(nullptr, picture.file);
        this->*picture.field = id;
        if (id == -1) {
            // Only the background has a message of its own; the other pictures fail without text.
            if (picture.field == &CGame::screenImage) ReportError("Can't initialize inventory window.");
            return 0;
        }
        if (picture.colorKey != kNoKey) graphics->SetColorKey(id, picture.colorKey);
    }
    // The order of these additions defines the InventorySpot numbers, so a spot added or moved
    // here needs the same change in the enum.
    hotSpots.RemoveAll();
    for (const Button& button : kButtons)
        AddHotSpot(button.spot.left, button.spot.right, button.spot.top, button.spot.bottom);
    for (const Food& food : kFoods) AddHotSpot(food.spot.left, food.spot.right, food.spot.top, food.spot.bottom);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const RECT r = SlotRect(slot);
        AddHotSpot(r.left, r.right, r.top, r.bottom);
    }
    state = StateInventory;
    inventorySelection = -1;
    return 1;
}

// The food pictures and the cursor are the game's shared ones and stay.
void CGame::ReleaseInventory() {
    if (screenImage == -1) return;
    for (int32_t CGame::*field : {&CGame::screenImage, &CGame::viewHoverImage, &CGame::useHoverImage,
                                  &CGame::combineHoverImage, &CGame::arrowUpImage, &CGame::arrowDownImage,
                                  &CGame::digitsImage}) {
        if (this->*field != -1) graphics->FreeImage(this->*field);
        // The id is reset so that it cannot be freed twice. For screenImage this also makes the
        // next call return at the guard above.
        this->*field = -1;
    }
    hotSpots.RemoveAll();
}

// Collects every pick-up item in the level whose name matches the giver's exactly, not just the
// first. Returns 0 if any of them could not be added; a null giver counts as success.
int CGame::HandOverItem(CItemGiver* giver) {
    if (giver == nullptr) return 1;
    int handed = 1;
    for (int room = 0; room < roomCount && room < kMaxRooms; ++room) {
        // Counts every actor in the room, not only the items, because AddCarriedItem is given the
        // room and the actor's position in it.
        int index = 0;
        for (CActor* actor : roomActors[room]) {
            CPickupItem* item = actor->GetType() == TypePickupItem ? CPickupItem::FromActor(actor) : nullptr;
            if (item != nullptr && item->GetName() == giver->GetItemName()) {
                item->SetCollected();
                // Reported, and the hand-over goes on: the game ends at the
                // frame's quit point.
                if (!AddCarriedItem(room, index)) {
                    ReportError("Out Of Memory");
                    quitRequested = 1;
                    handed = 0;
                }
                // Cuts the name to kBannerTextSize - 1 characters. With several matches the banner
                // ends up with the last one's name.
                bannerText = item->GetName().substr(0, kBannerTextSize - 1);
                bannerTimer = 0.0f;
                bannerVisible = 1;
            }
            ++index;
        }
    }
    return handed;
}

// Handles the mouse first and draws afterwards, so a new selection shows in the same frame.
void CGame::UpdateInventory() {
    const COLORREF savedColour = graphics->GetTextColor();
    const int carried = carriedIndexes.GetCount();

    POINT cursor{};
    input->GetCursorPos(&cursor);
    cursorOverHotSpot = 0;
    int hoveredButton = -1;
    const int spot = FindHotSpot(cursor.x, cursor.y);
    if (spot >= 0) {
        // An empty slot or a food that has run out gives no hover sound and does not count as a
        // hot spot under the cursor. A click on it is still handled below and clears the
        // selection.
        bool live = true;
        if (spot >= SpotMilk && spot < SpotFirstSlot)
            live = this->*kFoods[spot - SpotMilk].count > 0;
        else if (spot >= SpotFirstSlot)
            live = spot - SpotFirstSlot < carried;
        if (live) {
            cursorOverHotSpot = 1;
            if (!hoverSoundPlayed && soundEnabled) {
                sound->Play(hoverSound, 0);
                hoverSoundPlayed = 1;
            }
        }
        if (spot < kButtonCount) hoveredButton = spot;

        if (input->IsLeftButtonPressed()) {
            if (spot < kButtonCount && soundEnabled) sound->Play(clickSound, 0);
            switch (spot) {
            case SpotUse:
                UseSelection(*this);
                break;
            case SpotBack:
                ReleaseInventory();
                state = StatePlay;
                break;
            case SpotView:
                // Only carried items can be viewed; a selected food lies above this range and is
                // ignored.
                if (inventorySelection >= 0 && inventorySelection < kSlotCount) {
                    // Without a close-up picture there is nothing to view.
                    CPickupItem* item = GetCarriedItem(inventorySelection);
                    if (item != nullptr && item->HasCloseUp() && item->GetCloseUpImage() != -1) {
                        pictureImage = item->GetCloseUpImage();
                        // Leaving the picture leads back here, unlike a picture shown by using an
                        // item, which returns to play.
                        pictureReturnState = StateInventory;
                        if (!InitPictureView())
                            quitRequested = 1;
                        else
                            Pause(150);
                    }
                }
                break;
            // These three highlight and click like the other buttons but change nothing.
            case SpotCombine:
            case SpotArrowUp:
            case SpotArrowDown:
                break;
            case SpotMilk:
            case SpotCake:
            case SpotHamburger: {
                const int food = spot - SpotMilk;
                // Hot spot 7 is food 1, the cake, and becomes selection 29.
                const int selection = kFirstFoodSelection + food;
                // Cleared only for a different entry, so clicking the selected one again stays
                // silent.
                if (inventorySelection != selection) selectSoundPlayed = 0;
                if (this->*kFoods[food].count > 0) {
                    inventorySelection = selection;
                    PlaySelectSound(*this);
                } else {
                    inventorySelection = -1;
                }
                selectionRect = kFoods[food].spot;
                break;
            }
            default: {
                // Hot spot 11 is slot 2. Slots at or beyond the carried count are empty and end
                // with no selection.
                const int slot = spot - SpotFirstSlot;
                if (inventorySelection != slot) selectSoundPlayed = 0;
                inventorySelection = slot;
                if (slot >= carried)
                    inventorySelection = -1;
                else
                    PlaySelectSound(*this);
                // Also set for an empty slot, where it has no effect: DrawInventory reads it only
                // while something is selected.
                selectionRect = SlotRect(slot);
                break;
            }
            }
        }
    }

    // Use and back may have released the pictures and left the inventory, so the drawing is
    // skipped once the state has changed.
    if (state != StateInventory) return;
    if (!cursorOverHotSpot) hoverSoundPlayed = 0;
    if (!DrawInventory(*this, hoveredButton, savedColour)) {
        quitRequested = 1;
        return;
    }
    DrawCursor();
}

