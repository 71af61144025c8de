/*
 * Checks how the action menu moves its highlight and keeps its entries. The stepping test builds a
 * fresh menu for each table row, brings it to the row's starting highlight, applies the row's
 * steps and compares both the selection and the state of each entry. A second test covers adding,
 * changing and removing entries, with indexes that do not exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/ActionMenu.h"

namespace {

// A state goes in as given, so a row can hold a highlight that no Reset or step has put there.
CActionMenu* MakeMenu(CActionMenu& menu, const std::vector<int>& states) {
    for (std::size_t i = 0; i < states.size(); ++i) menu.AddItem("entry " + std::to_string(i), states[i]);
    return &menu;
}

std::vector<int> States(const CActionMenu& menu) {
    std::vector<int> out;
    for (int i = 0; i < menu.GetItemCount(); ++i) out.push_back(menu.GetItem(i)->GetState());
    return out;
}

enum Op { Next, Previous, Reset };

// One row: a menu, the steps done to it and what must come out. A selection of -1 means none, both
// at the start and at the end.
struct StepCase {
    const char* what;
    std::vector<int> states;
    int selection;  // set up by Reset first when 0 or more: the highlighted entry
    std::vector<Op> ops;
    int wantSelection;
    std::vector<int> wantStates;
};

const int D = MenuItemDisabled;
const int E = MenuItemEnabled;
const int H = MenuItemHighlighted;

// In {E, H, D, D} with entry 1 selected, next passes the disabled 2 and 3, runs off the end and
// lands on 0. In a row that starts from none, next begins at the top and previous at the bottom.
const StepCase kStepCases[] = {
    {"reset highlights the first selectable entry", {D, E, E}, -1, {Reset}, 1, {D, H, E}},
    {"reset of an all-disabled menu selects nothing", {D, D, D}, -1, {Reset}, -1, {D, D, D}},
    {"reset clears a highlight left over from a save", {E, H, E}, -1, {Reset}, 0, {H, E, E}},
    {"next skips a disabled middle entry", {H, D, E}, 0, {Next}, 2, {E, D, H}},
    {"next wraps to entry 0", {H, D, E}, 0, {Next, Next}, 0, {H, D, E}},
    {"next with only entry 0 selectable keeps it", {H, D, D}, 0, {Next}, 0, {H, D, D}},
    {"previous with only entry 0 selectable keeps it", {H, D, D}, 0, {Previous}, 0, {H, D, D}},
    {"previous from entry 0 goes to the last", {H, E, E}, 0, {Previous}, 2, {E, E, H}},
    {"previous skips a disabled entry", {E, D, H}, 2, {Previous}, 0, {H, D, E}},
    {"from none, next goes downward past disabled 0", {D, E, E}, -1, {Next}, 1, {D, H, E}},
    {"from none, previous goes upward past disabled 0", {D, E, E}, -1, {Previous}, 2, {D, E, H}},
    {"one enabled entry is highlighted", {E}, -1, {Next}, 0, {H}},
    {"one enabled entry, previous", {E}, -1, {Previous}, 0, {H}},
    {"one disabled entry selects nothing", {D}, -1, {Next}, -1, {D}},
    {"one disabled entry, previous", {D}, -1, {Previous}, -1, {D}},
    {"no entry selects nothing", {}, -1, {Next, Previous}, -1, {}},
    {"from the last entry next looks at 0 first", {E, E, H}, 2, {Next}, 0, {H, E, E}},
    // Running past the end goes back to "none", then on to entry 0.
    {"next from 1 finds 0 after wrapping", {E, H, D, D}, 1, {Next}, 0, {H, E, D, D}},
    {"down, down, up", {H, E, E, E}, 0, {Next, Next, Previous}, 1, {E, H, E, E}},
};

TEST(ActionMenu, SteppingTable) {
    for (const StepCase& c : kStepCases) {
        CActionMenu menu;
        MakeMenu(menu, c.states);
        // For {E, D, H} with selection 2, Reset highlights entry 0 and one SelectNext skips entry
        // 1 and reaches 2. The selection must name an entry that can be selected, or the loop
        // never ends.
        if (c.selection >= 0) {
            // Reach the starting highlight the way the game does.
            menu.Reset();
            while (menu.GetSelection() != c.selection) menu.SelectNext();
            // The row's own states must describe the menu after this walk, or the steps would
            // start from something else than the row says.
            ASSERT_EQ(States(menu), c.states) << c.what;
        }
        for (Op op : c.ops) {
            if (op == Next) menu.SelectNext();
            if (op == Previous) menu.SelectPrevious();
            if (op == Reset) {
                EXPECT_EQ(menu.Reset(), 1);
            }
        }
        // Selection and states are compared separately, because the highlight is kept in both and
        // a step has to move them together.
        EXPECT_EQ(menu.GetSelection(), c.wantSelection) << c.what;
        EXPECT_EQ(States(menu), c.wantStates) << c.what;
    }
}

TEST(ActionMenu, ItemsAndStates) {
    CActionMenu menu;
    EXPECT_EQ(menu.GetSelection(), -1);
    EXPECT_EQ(menu.GetItem(0), nullptr);
    // There is no entry 0 yet, so the change is refused with 0.
    EXPECT_EQ(menu.SetItemState(0, E), 0);
    ASSERT_EQ(menu.AddItem("Use", E), 1);
    ASSERT_EQ(menu.AddItem(std::string(300, 'x'), D), 1);
    EXPECT_EQ(menu.GetItemCount(), 2);
    EXPECT_EQ(menu.GetItem(0)->GetText(), "Use");
    EXPECT_EQ(menu.GetItem(1)->GetText().size(), 255u);  // an entry holds at most 255 bytes
    EXPECT_EQ(menu.SetItemState(1, E), 1);
    EXPECT_EQ(menu.GetItem(1)->GetState(), E);
    EXPECT_EQ(menu.SetItem(1, "Read", D), 1);
    EXPECT_EQ(menu.GetItem(1)->GetText(), "Read");
    EXPECT_EQ(menu.RemoveItem(0), 1);
    EXPECT_EQ(menu.GetItemCount(), 1);
    // Removing entry 0 moves the later entries up, so "Read" is now found at 0.
    EXPECT_EQ(menu.GetItem(0)->GetText(), "Read");
    // Only index 0 is left, and a removal beyond the end answers 0.
    EXPECT_EQ(menu.RemoveItem(5), 0);
}

}  // namespace
