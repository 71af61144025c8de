/*
 * Drives the action menu through whole play frames: a key is held, UpdatePlay runs once and the
 * key is let go. The fixture puts the game straight into the open-menu state, so no contact pass
 * has to find the target first. Return asks the target's Activate for an action code, and that
 * code decides what follows: links fired, items handed over, a text box or picture view opened, or
 * nothing but the menu closing. The tests read the result from the game state, the hero's state,
 * the menu's highlight and the counters on the probes.
 */
#include <gtest/gtest.h>

#include "PlayRoom.h"
#include "objects/ItemGiver.h"
#include "objects/PickupItem.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace worldtest {
namespace {

// Starts every test with the hero in an open three-entry menu whose target is a probe that counts
// its activations and answers with whatever code the test sets.
class MenuInPlay : public PlayRoom {
protected:
    void SetUp() override {
        PlayRoom::SetUp();
        menu = AddMenu({{"Use", MenuItemEnabled}, {"Look", MenuItemEnabled}, {"Pull", MenuItemEnabled}});
        // Added first, so it is actor 1 of room 1. Links count rooms and actors from 1, and the
        // AddLink(1, 1) calls depend on this order.
        linked = AddProbe(TypeWall, {400, 400, 410, 410});
        thing = Add(std::make_unique<ProbeUsable>(TypeUsableActor, RECT{95, 95, 125, 135}));
        thing->SetMenuIndex(1);
        thing->SetMenu(menu);
        thing->AddLink(1, 1);
        thing->SetText("A dusty crate.");
        // Target, current menu and hero state are set together by hand, because the frame needs
        // all three to treat the menu as open on this object.
        g->target = thing;
        g->currentMenu = menu;
        hero->SetState(HeroInMenu);
        menu->Reset();
    }
    void Press(int key) {
        Hold(key);
        g->UpdatePlay();
        Let(key);
    }
    CActionMenu* menu = nullptr;
    ProbeActor* linked = nullptr;
    ProbeUsable* thing = nullptr;
};

// From entry 0, two downs and an up leave entry 1 highlighted. With Up and Return held in the same
// frame only Up is carried out: the highlight goes to 0 and nothing is activated.
TEST_F(MenuInPlay, ArrowsMoveTheHighlightAndUpWinsOverReturn) {
    Press(kDown);
    EXPECT_EQ(menu->GetSelection(), 1);
    Press(kDown);
    EXPECT_EQ(menu->GetSelection(), 2);
    Press(kUp);
    EXPECT_EQ(menu->GetSelection(), 1);
    Hold(kUp);
    Hold(kReturn);
    g->UpdatePlay();
    EXPECT_EQ(menu->GetSelection(), 0);
    EXPECT_EQ(thing->activations, 0);
    EXPECT_EQ(hero->GetState(), HeroInMenu);
}

struct CodeCase {
    const char* name;
    int code;
    int stateAfter;      // game state
    int heroAfter;       // hero state
    int linkedTriggers;  // the linked actor fired
};

class ActionCodes : public MenuInPlay, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(ActionCodes, ReturnCarriesOutTheChosenEntry) {
    const CodeCase& c = GetParam();
    // The probe returns this from Activate, so one fixture covers each code without a class per
    // action.
    thing->activateAnswer = c.code;
    Press(kDown);  // highlight entry 1, so the closing reset is visible
    Press(kReturn);
    EXPECT_EQ(thing->activations, 1);
    EXPECT_EQ(g->state, c.stateAfter);
    EXPECT_EQ(hero->GetState(), c.heroAfter);
    EXPECT_EQ(linked->triggers, c.linkedTriggers);
    EXPECT_EQ(g->quitRequested, 0);
    if (c.heroAfter == HeroWalking) {
        EXPECT_EQ(menu->GetSelection(), 0);  // reset for the next opening
    }
}

// In all of these cases the menu closes and play goes on, even for the unknown code 42 and for a
// picture action on an object that was given no picture. Only the link and take-item codes fire
// the linked actor.
INSTANTIATE_TEST_SUITE_P(
    Codes, ActionCodes,
    ::testing::Values(CodeCase{"None", ActionNone, StatePlay, HeroWalking, 0},
                      CodeCase{"TriggerLinks", ActionTriggerLinks, StatePlay, HeroWalking, 1},
                      CodeCase{"TakeItemFiresLinks", ActionTakeItem, StatePlay, HeroWalking, 1},
                      CodeCase{"Unknown", 42, StatePlay, HeroWalking, 0},
                      CodeCase{"PictureWithoutPicture", ActionShowPicture, StatePlay, HeroWalking, 0}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

// The differences are compared exactly, so nothing else in a frame may advance the clock. A shown
// picture adds its own 150 ms to the 200 ms of Return, 350 in all.
TEST_F(MenuInPlay, EachHandledKeyPausesTheFrame) {
    plat::Clock& clock = g->instance->GetClock();
    struct Case {
        int key;
        int code;
        uint32_t pause;
    } cases[] = {{kDown, ActionNone, 150}, {kUp, ActionNone, 150}, {kReturn, ActionNone, 200},
                 {kEscape, ActionNone, 100}};
    for (const Case& c : cases) {
        // Return and Escape close the menu and Escape also drops the target, so both are put back
        // before each key.
        hero->SetState(HeroInMenu);
        g->target = thing;
        thing->activateAnswer = c.code;
        const uint32_t before = clock.Milliseconds();
        Press(c.key);
        EXPECT_EQ(clock.Milliseconds() - before, c.pause) << c.key;
    }
    thing->activateAnswer = ActionShowPicture;
    thing->SetPictureId(g->graphics->LoadImage("loading.jpg"));
    hero->SetState(HeroInMenu);
    g->target = thing;
    const uint32_t before = clock.Milliseconds();
    Press(kReturn);
    EXPECT_EQ(clock.Milliseconds() - before, 150u + 200u);
}

TEST_F(MenuInPlay, ShowTextOpensTheTextBoxAndKeepsTheMenuOpen) {
    thing->activateAnswer = ActionShowText;
    Press(kDown);
    Press(kReturn);
    EXPECT_EQ(g->state, StateTextBox);
    EXPECT_EQ(g->textBoxText, "A dusty crate.");
    EXPECT_EQ(hero->GetState(), HeroInMenu);
    EXPECT_EQ(menu->GetSelection(), 1);  // the highlight waits for the return
}

TEST_F(MenuInPlay, ShowPictureOpensThePictureView) {
    thing->activateAnswer = ActionShowPicture;
    thing->SetPictureId(g->graphics->LoadImage("loading.jpg"));
    Press(kReturn);
    EXPECT_EQ(g->state, StatePictureView);
    EXPECT_EQ(g->pictureReturnState, StatePlay);
    EXPECT_EQ(g->pictureImage, thing->GetPictureId());
    EXPECT_EQ(hero->GetState(), HeroWalking);
}

// Taking spends the object itself: it turns inactive, and an inactive object is no longer offered
// as a target.
TEST_F(MenuInPlay, TakeItemUsesTheObject) {
    thing->activateAnswer = ActionTakeItem;
    Press(kReturn);
    EXPECT_EQ(thing->IsActive(), 0);  // one-shot by default
}

TEST_F(MenuInPlay, AGiverHandsOverEveryItemOfItsExactName) {
    struct Giver : CItemGiver {
        int Activate() override { return ActionTakeItem; }
    };
    // The second matching item lies in room index 1, so the room count has to take that room in.
    g->roomCount = 2;
    auto item = [&](const char* name, int room, bool collected) {
        auto p = std::make_unique<CPickupItem>();
        p->SetName(name);
        if (collected) p->SetCollected();
        return Add(std::move(p), room);
    };
    CPickupItem* first = item("Rope", 0, false);
    item("rope", 0, false);                        // another name
    CPickupItem* second = item("Rope", 1, true);  // taken once already
    auto* giver = Add(std::make_unique<Giver>());
    ASSERT_EQ(giver->SetItemName("Rope"), 1);
    giver->SetMenu(menu);
    giver->AddLink(1, 1);
    g->target = giver;
    Press(kReturn);
    ASSERT_EQ(g->carriedRooms.GetCount(), 2);
    EXPECT_EQ(g->GetCarriedItem(0), first);
    EXPECT_EQ(g->GetCarriedItem(1), second);
    // Items arrive in room order. The one already collected is handed over again, and "rope" is
    // left out because the match is case-sensitive.
    EXPECT_TRUE(first->IsCollected());
    EXPECT_FALSE(first->IsHidden());  // handed over, not touched
    EXPECT_EQ(g->bannerText, "Rope");
    EXPECT_EQ(linked->triggers, 1);
    EXPECT_EQ(hero->GetState(), HeroWalking);
}

TEST_F(MenuInPlay, EscapeClosesTheMenuAndDropsTheTarget) {
    // Moves the highlight off entry 0, so that the reset on closing can be seen.
    Press(kDown);
    Press(kEscape);
    EXPECT_EQ(g->target, nullptr);
    EXPECT_EQ(hero->GetState(), HeroWalking);
    EXPECT_EQ(menu->GetSelection(), 0);
    EXPECT_EQ(thing->activations, 0);
}

}  // namespace
}  // namespace worldtest
