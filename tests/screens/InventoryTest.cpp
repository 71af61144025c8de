/*
 * Drives the inventory screen on a headless game: what can be hovered and selected, and what Use,
 * View and Back do with it. A case puts items into the rooms' actor lists and the carried list,
 * opens the screen, then feeds mouse input to single inventory frames. The outcome is read from
 * the game's fields, from counts of played sounds, from captured stderr and from back-buffer
 * pixels. The frames call the inventory update directly, so after a state change the case itself
 * must open the screen again. A replaced nothrow operator new, armed through a counter, lets one
 * case run out of memory at a chosen allocation.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <new>
#include <string>

#include "actors/RecordFile.h"
#include "input/InputEngine.h"
#include "objects/Bridge.h"
#include "objects/ItemGiver.h"
#include "objects/PickupItem.h"
#include "platform/Files.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Input.h"
#include "platform/Surface16.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"
#include "world/PlayRoom.h"

namespace {

// Centres of hot spots.
constexpr POINT kUse{572, 258}, kBack{500, 406}, kCombine{572, 333}, kView{572, 406};
// These spots respond only while the matching food count is above zero; the cases set the counts
// themselves.
constexpr POINT kMilk{81, 217}, kCake{132, 217}, kHamburger{132, 268};
using worldtest::ProbeActor;
using worldtest::ProbeUsable;

// Centre of grid place s, in rows of seven with a 51 pixel pitch both ways. Slot(9) is column 2 of
// row 1: 197 + 102 = 299 and 179 + 51 = 230.
POINT Slot(int s) { return {197 + 51 * (s % 7), 179 + 51 * (s / 7)}; }

// Counts down the allocations that may fail (new with nothrow): at 0 the
// next one fails; -1 never.
int failNothrowNewAfter = -1;

// Fixture for the inventory cases. Items go into the room's actor list and the helpers hand back
// plain pointers, which the cases must not delete.
class Inventory : public worldtest::PlayRoom {
protected:
    Inventory() : PlayRoom(true) {}

    // A carried item lying collected in room 0 (or another room).
    CPickupItem* Carry(const std::string& name, int kept = 0, int room = 0) {
        CPickupItem* item = Loose(name, room);
        item->SetCollected();
        item->SetHidden(1);
        item->SetKeptAfterUse(kept);
        // Loose has just appended the item, so its zero-based index is the count minus one, even
        // in a room that already holds other actors. Items take slots in the order they are
        // carried, so the first Carry fills slot 0.
        EXPECT_EQ(g->AddCarriedItem(room, g->roomActors[room].GetCount() - 1), 1);
        return item;
    }
    CPickupItem* Loose(const std::string& name, int room = 0) {
        auto item = std::make_unique<CPickupItem>();
        item->SetName(name);
        item->SetDescription("A " + name + ".");
        // Borrows the milk picture the game already holds, so that the item has something to draw.
        item->SetImageId(g->milkImage);
        return Add(std::move(item), room);
    }
    // The target: a giver of `gives` for `takes`, linked to the actor added
    // just before it.
    CItemGiver* TargetGiver(const std::string& gives, const std::string& takes) {
        auto made = std::make_unique<CItemGiver>();
        made->SetItemName(gives);
        made->AddRequiredItem(takes);
        // Links count actors from 1, while the carried list counts from 0. Taken before the giver
        // is added, the count is therefore the number of the last actor: with Coin, Decoy and a
        // probe in the room it is 3, the probe. Adding anything between the probe and this call
        // would move the link.
        made->AddLink(1, g->roomActors[0].GetCount());
        CItemGiver* giver = Add(std::move(made));
        g->target = giver;
        return giver;
    }
    // With forTarget 1, Use applies a carried item to g->target; with 0 the target is left alone,
    // as when the player merely looks through the inventory.
    void Open(int forTarget) {
        g->inventoryForTarget = forTarget;
        ASSERT_EQ(g->InitInventory(), 1);
        ASSERT_EQ(g->state, StateInventory);
    }
    // One inventory frame with the cursor at p and the left button as given
    // (a press: the read before it sees the button up).
    void FrameAt(POINT p, bool down) {
        // The mouse takes relative movement, so the distance from the present cursor position is
        // what gets sent.
        POINT c{};
        g->input->GetCursorPos(&c);
        h.Platform().GetMouse()->Move(p.x - c.x, p.y - c.y);
        // This read sees the new position with the button still up; the next one sees it down,
        // which makes a fresh press. Without it, two clicks in a row could look like one held
        // button.
        if (down) g->input->Update();
        h.Platform().GetMouse()->SetButton(0, down);
        g->input->Update();
        g->UpdateInventory();
        // Released after the frame but not read here; the next frame's first read picks it up.
        h.Platform().GetMouse()->SetButton(0, false);
    }
    void ClickAt(POINT p) { FrameAt(p, true); }
    int Plays(const std::string& name) { return h.CountPlays(name); }
    // A carried item with a close-up picture, which only its record brings.
    CPickupItem* CarryWithCloseUp(const std::string& name, const std::string& picture) {
        // Builds the item, saves it to a file in the harness directory and loads it back, because
        // the setters store the picture's name but do not load the picture. A null result means a
        // file or record step failed, and the caller must check for it.
        CPickupItem item;
        item.SetName(name);
        item.SetImageName("milk.png");
        item.SetHasCloseUp(1);
        item.SetCloseUpImageName(picture);
        const std::string path = h.Dir() + "item.rec";
        {
            // The scope ends the writing file object before the same path is opened for reading.
            plat::File file;
            if (!file.OpenWrite(path)) return nullptr;
            CRecordFile out(file);
            if (!item.Serialize(out, 1, nullptr, nullptr) || !file.Close()) return nullptr;
        }
        auto back = std::make_unique<CPickupItem>();
        plat::File file;
        if (!file.OpenRead(path)) return nullptr;
        CRecordFile in(file);
        // Skip moves past the start of the record, which the loading call does not read for
        // itself. Loading is given the engines because it brings in pictures; saving above needs
        // neither.
        if (!in.Skip(2) || !back->Serialize(in, 0, g->graphics, g->sound)) return nullptr;
        back->SetCollected();
        back->SetHidden(1);
        CPickupItem* raw = Add(std::move(back));
        EXPECT_EQ(g->AddCarriedItem(0, g->roomActors[0].GetCount() - 1), 1);
        return raw;
    }
};

TEST_F(Inventory, HotSpotsInTheirOrder) {
    Open(0);
    // Nine fixed spots plus 28 grid places make 37. The order matters because a spot is known by
    // its index: grid place s is spot 9 + s.
    ASSERT_EQ(g->hotSpots.GetCount(), 37);
    const POINT spots[] = {kUse, kBack, kCombine, kView, {448, 390}, {448, 415}, kMilk, kCake, kHamburger};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(g->FindHotSpot(spots[i].x, spots[i].y), i);
    for (int s = 0; s < 28; ++s) EXPECT_EQ(g->FindHotSpot(Slot(s).x, Slot(s).y), 9 + s);
    EXPECT_EQ(g->FindHotSpot(175, 179), -1);  // an edge is outside
}

TEST_F(Inventory, OnlyLiveEntriesAreHoverTargetsAndSelectable) {
    // Three items fill places 0 to 2, so place 3 is empty, and with no milk the milk spot is dead
    // as well.
    for (const char* name : {"Key", "Rope", "Lamp"}) Carry(name);
    Open(0);
    const int hovers = Plays("s_bang.wav");
    FrameAt(kMilk, false);
    EXPECT_EQ(g->cursorOverHotSpot, 0);
    FrameAt(Slot(3), false);
    EXPECT_EQ(g->cursorOverHotSpot, 0);
    EXPECT_EQ(Plays("s_bang.wav"), hovers);

    const int selects = Plays("select.wav");
    ClickAt(Slot(2));
    EXPECT_EQ(g->cursorOverHotSpot, 1);
    EXPECT_EQ(g->inventorySelection, 2);
    EXPECT_EQ(Plays("s_bang.wav"), hovers + 1);
    EXPECT_EQ(Plays("select.wav"), selects + 1);
    ClickAt(Slot(2));  // held: no second select sound
    EXPECT_EQ(Plays("select.wav"), selects + 1);
    // Place 0 starts at x = 175, and two columns of 51 add the 102.
    EXPECT_EQ(g->selectionRect.left, 175 + 102);

    // A click on an empty place or on absent food is not ignored: it drops the current selection
    // to -1.
    ClickAt(Slot(3));
    EXPECT_EQ(g->inventorySelection, -1);
    ClickAt(Slot(0));
    EXPECT_EQ(g->inventorySelection, 0);
    ClickAt(kCake);  // no cake
    EXPECT_EQ(g->inventorySelection, -1);
    EXPECT_EQ(g->quitRequested, 0);
}

// Milk gives 10, cake 30 and a hamburger 50. The sum is cut to a whole number and capped at 100:
// 42.7 + 10 = 52.7 becomes 52, and 95 + 10 becomes 100. At full energy nothing is eaten, so the
// count stays at 2.
TEST_F(Inventory, EatingRaisesEnergyUpToTheCap) {
    struct Case {
        POINT food;
        uint32_t CGame::*count;
        float energy;
        float expected;
        uint32_t left;
    } const cases[] = {
        {kMilk, &CGame::milkCount, 95.0f, 100.0f, 1},       {kMilk, &CGame::milkCount, 100.0f, 100.0f, 2},
        {kMilk, &CGame::milkCount, 42.7f, 52.0f, 1},        {kCake, &CGame::cakeCount, 42.7f, 72.0f, 1},
        {kHamburger, &CGame::hamburgerCount, 60.0f, 100.0f, 1}, {kHamburger, &CGame::hamburgerCount, 10.0f, 60.0f, 1},
    };
    for (const Case& c : cases) {
        g->milkCount = g->cakeCount = g->hamburgerCount = 0;
        // Two portions leave at least one after eating, so the food can be selected again for the
        // View and Combine check.
        g->*c.count = 2;
        hero->SetEnergy(c.energy);
        Open(0);
        FrameAt(c.food, false);
        EXPECT_EQ(g->cursorOverHotSpot, 1);
        ClickAt(c.food);
        // Values 0 to 27 stand for grid places, so food selections start at 28.
        EXPECT_GE(g->inventorySelection, 28);
        ClickAt(kUse);
        EXPECT_EQ(hero->GetEnergy(), c.expected) << c.energy;
        EXPECT_EQ(g->*c.count, c.left) << c.energy;
        EXPECT_EQ(g->inventorySelection, -1);
        // View and Combine with food selected do nothing.
        ClickAt(c.food);
        ClickAt(kView);
        ClickAt(kCombine);
        EXPECT_EQ(g->state, StateInventory);
        // Eating keeps the inventory open, so it is released here before the next case opens it
        // anew.
        g->ReleaseInventory();
    }
}

// Names are compared without regard to case: "brass KEY" opens a door that asks for "Brass key",
// and "Lamp" serves "lamp".
TEST_F(Inventory, ItemMatchingTheTargetIsUsedOnItIgnoringCase) {
    Carry("brass KEY");
    CPickupItem* lamp = Carry("Lamp", 1);
    ProbeUsable* door = Add(std::make_unique<ProbeUsable>(TypeUsableActor, RECT{300, 100, 320, 160}));
    door->AddRequiredItem("Brass key");
    door->AddLink(1, 1);  // fires the room's first actor: the key itself, which ignores it
    ProbeUsable* lampPost = Add(std::make_unique<ProbeUsable>(TypeUsableActor, RECT{400, 100, 420, 160}));
    lampPost->AddRequiredItem("lamp");

    // Opened with the inventory key: no target use.
    g->target = door;
    Open(0);
    ClickAt(Slot(0));
    ClickAt(kUse);
    EXPECT_EQ(g->state, StateInventory);
    EXPECT_EQ(door->IsActive(), 1);
    g->ReleaseInventory();

    // The wrong item changes nothing.
    Open(1);
    // Place 1 holds the lamp, which the door does not ask for.
    ClickAt(Slot(1));
    ClickAt(kUse);
    EXPECT_EQ(g->state, StateInventory);

    ClickAt(Slot(0));
    ClickAt(kUse);
    EXPECT_EQ(g->state, StatePlay);
    EXPECT_EQ(door->IsActive(), 0);  // the base OnUsed of a one-shot object
    EXPECT_EQ(g->screenImage, -1);
    EXPECT_EQ(g->hotSpots.GetCount(), 0);
    // The key was used up, so the lamp moves from place 1 to place 0, where the next part clicks
    // it.
    ASSERT_EQ(g->carriedIndexes.GetCount(), 1);
    EXPECT_EQ(g->GetCarriedItem(0), lamp);
    EXPECT_EQ(g->quitRequested, 0);

    // An item kept after use stays in its slot.
    g->state = StatePlay;
    g->target = lampPost;
    Open(1);
    ClickAt(Slot(0));
    ClickAt(kUse);
    EXPECT_EQ(lampPost->IsActive(), 0);
    EXPECT_EQ(g->carriedIndexes.GetCount(), 1);
}

TEST_F(Inventory, MetalBridgeIsLaidByUseAndThenCarriesTheHero) {
    for (int i = 0; i < 3; ++i) AddMenu({{"Use", MenuItemEnabled}, {"Look", MenuItemEnabled}});
    ASSERT_EQ(g->SetupLevel1(0), 1);
    // The cast checks that the level setup really put a bridge at index 1 of room 0 before its
    // methods are used.
    auto* bridge = dynamic_cast<CBridge*>(g->GetActor(0, 1));
    ASSERT_NE(bridge, nullptr);
    // Carried after the level setup, so the item is appended behind the level's actors and the
    // bridge keeps its index.
    Carry("MetalBridge");

    // Standing at the spot, the bridge is the target.
    Place(272.0f, 400.0f, HeroStanding);
    // This pass picks the target from the hero's position; Use needs it set before the inventory
    // opens.
    g->CollideHeroWithActors();
    ASSERT_EQ(g->target, bridge);

    Open(1);
    ClickAt(Slot(0));
    ClickAt(kUse);
    EXPECT_EQ(g->state, StatePlay);
    EXPECT_EQ(bridge->IsPlaced(), 1);
    EXPECT_EQ(g->carriedIndexes.GetCount(), 0);

    // Falling onto it: the hero lands on its top and walks.
    Place(220.0f, 440.0f - 30.0f, HeroFalling);
    g->CollideHeroWithActors();
    // The bridge's top is at 438, and the hero comes to rest with his rectangle ending one pixel
    // above it.
    EXPECT_EQ(HeroRect().bottom, 438 - 1);
    EXPECT_EQ(hero->GetState(), HeroWalking);
    EXPECT_EQ(g->target, nullptr);
}

TEST_F(Inventory, ItemGiverHandsOverItsItemForTheRequiredOne) {
    // The gem lies in room 1, so the game must count two rooms for the hand-over to reach it.
    g->roomCount = 2;
    Carry("Coin");
    Loose("Decoy");
    CPickupItem* gem = Loose("Gem", 1);
    gem->SetHidden(1);
    CPickupItem* lowerGem = Loose("gem", 1);  // the name must match exactly
    // Must stay the last actor added before TargetGiver, which links the giver to it.
    ProbeActor* chime = AddProbe(TypeWall, {0, 0, 1, 1});
    CItemGiver* giver = TargetGiver("Gem", "Coin");

    Open(1);
    ClickAt(Slot(0));
    ClickAt(kUse);
    EXPECT_EQ(g->state, StatePlay);
    EXPECT_EQ(giver->IsActive(), 0);
    EXPECT_EQ(gem->IsCollected(), 1);
    EXPECT_EQ(lowerGem->IsCollected(), 0);
    // The coin is gone and the gem has come in, so the count is one again. The gem's entry names
    // room 1, where it still lies as an actor, not the hero's room.
    ASSERT_EQ(g->carriedIndexes.GetCount(), 1);
    EXPECT_EQ(g->GetCarriedItem(0), gem);
    EXPECT_EQ(*g->carriedRooms.Get(0), 1);
    EXPECT_EQ(g->bannerText, "Gem");
    EXPECT_EQ(g->bannerVisible, 1);
    EXPECT_EQ(chime->triggers, 1);
    EXPECT_EQ(g->quitRequested, 0);
}

// Out of memory on the first of two matching items: reported, and the
// second is still handed over and the links still fire.
TEST_F(Inventory, AnItemThatCannotBeAddedIsReportedAndTheHandOverGoesOn) {
    g->roomCount = 2;
    Carry("Coin");
    CPickupItem* first = Loose("Gem");
    CPickupItem* second = Loose("Gem", 1);
    ProbeActor* chime = AddProbe(TypeWall, {0, 0, 1, 1});
    TargetGiver("Gem", "Coin");

    Open(1);
    ClickAt(Slot(0));
    ::testing::internal::CaptureStderr();
    // Armed just before the click, so that opening the screen and selecting the coin cannot use up
    // the failure.
    failNothrowNewAfter = 0;  // the first item's entry
    ClickAt(kUse);
    // Disarms the counter even if the click made no such allocation, so that a later one is not
    // refused by surprise.
    failNothrowNewAfter = -1;
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Out Of Memory"), std::string::npos) << errors;
    EXPECT_EQ(g->quitRequested, 1);
    // The first item is marked collected although its entry could not be made; the carried list
    // below holds just the second.
    EXPECT_EQ(first->IsCollected(), 1);
    EXPECT_EQ(second->IsCollected(), 1);
    ASSERT_EQ(g->carriedIndexes.GetCount(), 1);
    EXPECT_EQ(g->GetCarriedItem(0), second);
    EXPECT_EQ(g->bannerText, "Gem");
    EXPECT_EQ(chime->triggers, 1);
}

TEST_F(Inventory, ViewShowsACloseUpAndOtherwiseNothing) {
    CPickupItem* stone = Carry("Stone");
    stone->SetHasCloseUp(1);  // flagged, but no picture came with it
    CPickupItem* letter = CarryWithCloseUp("Letter", "loading.jpg");
    ASSERT_NE(letter, nullptr);
    ASSERT_NE(letter->GetCloseUpImage(), -1);
    Open(0);
    ClickAt(kView);  // nothing selected
    EXPECT_EQ(g->state, StateInventory);
    // Place 0 is the stone: its close-up flag alone is not enough without a loaded picture.
    ClickAt(Slot(0));
    ClickAt(kView);
    EXPECT_EQ(g->state, StateInventory);
    EXPECT_EQ(g->quitRequested, 0);

    ClickAt(Slot(1));
    ClickAt(kView);
    EXPECT_EQ(g->state, StatePictureView);
    EXPECT_EQ(g->pictureImage, letter->GetCloseUpImage());
    // The picture view is told where to return, so leaving it leads back to the inventory rather
    // than to play.
    EXPECT_EQ(g->pictureReturnState, StateInventory);
    EXPECT_EQ(g->quitRequested, 0);
}

TEST_F(Inventory, FrameDrawsItemsFoodAndEnergyAndFailsOnAMissingPicture) {
    CPickupItem* key = Carry("Key");
    CPickupItem* lamp = Carry("Lamp");
    g->milkCount = 3;
    hero->SetEnergy(35.0f);
    Open(0);
    // A point away from the hot spots, so no hover or selection alters what is drawn.
    FrameAt({10, 470}, false);
    ASSERT_EQ(g->quitRequested, 0);
    // Drawing is what places the items: one column apart, 175 + 51 = 226.
    EXPECT_EQ(key->GetRect().left, 175);
    EXPECT_EQ(lamp->GetRect().left, 226);
    EXPECT_EQ(lamp->GetRect().bottom, 202);

    const plat::Surface16& back = *g->graphics->GetBackBuffer();
    const plat::Surface16& milk = *g->graphics->FindImage(g->milkImage)->GetSurface();
    // The milk picture is drawn from (70, 195), so its pixel (11, 22) lands at (81, 217), the
    // centre of the milk spot.
    EXPECT_EQ(back.Pixel(70 + 11, 195 + 22), milk.Pixel(11, 22));
    // Three energy segments; the fourth place shows the screen's own picture.
    const plat::Surface16& screen = *g->graphics->FindImage(g->screenImage)->GetSurface();
    // The screen's picture starts at (16, 22), hence the subtraction. Energy 35 gives three
    // segments, 7 pixels apart, so the fourth place begins at 97 + 21.
    EXPECT_EQ(back.Pixel(97 + 21 + 3, 319 + 7), screen.Pixel(97 + 21 + 3 - 16, 319 + 7 - 22));
    // Read before the buffer is cleared below. The same segment is then drawn alone, scaled from
    // its 10 by 14 cell to 7 by 17, to give the expected pixel.
    const uint16_t third = back.Pixel(97 + 14 + 3, 319 + 7);
    const RECT cell{250, 0, 260, 14};
    const RECT place{97 + 14, 319, 104 + 14, 336};
    g->graphics->ClearBackBuffer(0);
    g->graphics->DrawImage(g->hudElementsImage, &cell, &place, 0);
    EXPECT_EQ(third, back.Pixel(97 + 14 + 3, 319 + 7));

    // Without the digits picture the food count cannot be drawn; the frame must report that and
    // ask the game to quit.
    g->digitsImage = -1;
    testing::internal::CaptureStderr();
    FrameAt({10, 470}, false);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g->quitRequested, 1);
    EXPECT_NE(err.find("Can't blit nums surface."), std::string::npos) << err;
    g->quitRequested = 0;
}

// The energy bar shows at least one segment; the frame starts from black;
// the selected entry's description is cyan, and the text colour comes back.
TEST_F(Inventory, FrameClearsToBlackShowsOneSegmentAtLeastAndACyanDescription) {
    Carry("Key");
    Open(0);
    plat::Surface16& back = *g->graphics->GetBackBuffer();
    const plat::Surface16& screen = *g->graphics->FindImage(g->screenImage)->GetSurface();
    // A segment's place shows the segment, not the screen's own picture there.
    auto segmentAt = [&](int i) {
        const int x = 97 + 7 * i + 3, y = 319 + 7;
        return back.Pixel(x, y) != screen.Pixel(x - 16, y - 22);
    };
    struct Case {
        float energy;
        int segments;
    };
    // Segments are energy divided by 10, rounded down, and at least one: 9.9 and -5 both show one,
    // 19.9 still one, 20 two.
    for (const Case& c : {Case{0.0f, 1}, Case{-5.0f, 1}, Case{9.9f, 1}, Case{10.0f, 1}, Case{19.9f, 1},
                          Case{20.0f, 2}, Case{100.0f, 10}}) {
        hero->SetEnergy(c.energy);
        FrameAt({10, 470}, false);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(segmentAt(i), i < c.segments) << c.energy << " segment " << i;
    }

    // Outside the screen's picture the frame is black, whatever was there.
    const uint16_t magenta = plat::Rgb565(255, 0, 255);
    // Fills the buffer with a colour that would remain visible wherever the frame failed to clear.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) back.SetPixel(x, y, magenta);
    FrameAt({10, 470}, false);
    for (const POINT p : {POINT{2, 2}, POINT{12, 300}, POINT{639, 479}, POINT{630, 10}})
        EXPECT_EQ(back.Pixel(p.x, p.y), plat::Rgb565(0, 0, 0)) << p.x << "," << p.y;

    const RECT band{110, 395, 400, 395 + 16};
    const uint16_t cyan = plat::Rgb565(0, 255, 255);
    auto cyanPixels = [&] {
        int n = 0;
        for (int y = band.top; y < band.bottom; ++y)
            for (int x = band.left; x < band.right; ++x) n += back.Pixel(x, y) == cyan;
        return n;
    };
    // No cyan before a selection means that the pixels counted later come from the description.
    EXPECT_EQ(cyanPixels(), 0);
    // An unusual colour tells restoring the earlier text colour apart from resetting it to a
    // default.
    g->graphics->SetTextColor(0x123456);
    ClickAt(Slot(0));
    ASSERT_EQ(g->inventorySelection, 0);
    // The cursor has left the item, so it is the selection, not the hover, that keeps the
    // description on screen.
    FrameAt({10, 470}, false);
    EXPECT_GT(cyanPixels(), 10);
    EXPECT_EQ(g->graphics->GetTextColor(), 0x123456u);
    EXPECT_EQ(g->quitRequested, 0);
}

TEST_F(Inventory, BackReleasesTheScreenAndDrawsNothing) {
    Open(0);
    const int clicks = Plays("click.wav");
    FrameAt({10, 470}, false);
    ClickAt(kBack);
    EXPECT_EQ(Plays("click.wav"), clicks + 1);
    EXPECT_EQ(g->state, StatePlay);
    // Pictures loaded for this screen are released and their ids go back to -1.
    EXPECT_EQ(g->screenImage, -1);
    EXPECT_EQ(g->digitsImage, -1);
    EXPECT_NE(g->milkImage, -1);  // shared pictures stay
    EXPECT_NE(g->cursorImage, -1);
}

}  // namespace

// The game asks for memory it may be refused with new(std::nothrow); this
// binary's replacement can refuse it on request.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Disarms itself as it refuses, so one arming fails one allocation. Set to 2, the counter lets
    // two requests through, 2 to 1 to 0, and refuses the third.
    if (failNothrowNewAfter == 0) {
        failNothrowNewAfter = -1;
        return nullptr;
    }
    if (failNothrowNewAfter > 0) --failNothrowNewAfter;
    // Forwards to the ordinary operator new so the memory suits the ordinary delete. Its exception
    // is turned into null because one leaving a noexcept function would terminate the program.
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}
