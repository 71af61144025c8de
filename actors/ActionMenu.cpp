/*
 * Keeps an ordered list of menu entries, moves one highlight through them, draws them over a panel
 * picture and stores them in a record. The highlight lives in two places, the index in selection
 * and the highlighted state of an entry, and the stepping methods change both together through
 * Choose or SelectFewerThanTwo. AddItem, SetItem and SetItemState write a state without moving
 * selection, so Reset has to run before the menu is shown to bring the two into line. Reading a
 * record appends entries and leaves selection alone.
 */
#include "actors/ActionMenu.h"

#include <new>
#include <vector>

#include "actors/RecordFile.h"
#include "graphics/GraphicsEngine.h"
#include "platform/Surface16.h"

namespace {

// Left, top, right, bottom: a panel of 254 by 100 pixels. Text starts 37 right of and 20 below its
// corner, so lines begin at y 210, 227, 244, 261 and 278, and a sixth at 295 would begin below the
// panel.
constexpr RECT kPanel{193, 190, 447, 290};
constexpr int kTextX = 230;
constexpr int kTextY = 210;
constexpr int kLineHeight = 17;

// A COLORREF holds blue, green, red from high to low byte, so 0x00FFFF is yellow, not cyan.
COLORREF ColorOf(int state) {
    switch (state) {
        case MenuItemDisabled:
            return 0x646464;
        case MenuItemHighlighted:
            return 0x00FFFF;
        default:  // enabled, and any state a file could hold beyond the three
            return 0xFFFFFF;
    }
}

// The entries in order. Stepping through the list by index would walk it from
// its head at every step: a menu of 65,535 entries from a level file would
// take a minute to move its highlight.
std::vector<CMenuItem*> Entries(const CLinkedList<CMenuItem>& items) {
    std::vector<CMenuItem*> out;
    out.reserve(static_cast<std::size_t>(items.GetCount()));
    for (CMenuItem* item : items) out.push_back(item);
    return out;
}

}  // namespace

CMenuItem::CMenuItem(const std::string& text, int state) : state(state) { SetText(text); }

void CMenuItem::SetText(const std::string& value) {
    // The limit counts bytes and equals the one Serialize passes when reading, so a text stored
    // here can be read back.
    text = value.size() <= kMaxTextLength ? value : value.substr(0, kMaxTextLength);
}

int CActionMenu::AddItem(const std::string& text, int state) {
    CMenuItem* item = new (std::nothrow) CMenuItem(text, state);
    if (item == nullptr) return 0;
    // A failed Add has not taken the entry, so it is still ours to delete.
    if (!items.Add(item)) {
        delete item;
        return 0;
    }
    return 1;
}

int CActionMenu::SetItemState(int index, int state) {
    CMenuItem* item = items.Get(index);
    if (item == nullptr) return 0;
    item->SetState(state);
    return 1;
}

int CActionMenu::SetItem(int index, const std::string& text, int state) {
    CMenuItem* item = items.Get(index);
    if (item == nullptr) return 0;
    item->SetText(text);
    item->SetState(state);
    return 1;
}

int CActionMenu::RemoveItem(int index) {
    if (!items.RemoveAt(index)) return 0;
    // Keep the highlight on an entry that exists.
    if (selection >= items.GetCount()) selection = -1;
    return 1;
}

// Answers 1 when the step is already settled, and the stepping methods then return at once. With
// two or more entries it answers 0 and changes nothing.
int CActionMenu::SelectFewerThanTwo() {
    const int count = items.GetCount();
    if (count >= 2) return 0;
    if (count == 0) {
        selection = -1;
        return 1;
    }
    CMenuItem* first = items.Get(0);
    if (first->GetState() != MenuItemDisabled) {
        selection = 0;
        first->SetState(MenuItemHighlighted);
    } else {
        selection = -1;
    }
    return 1;
}

// chosen must be a valid index, because the entry is used without a null check; saved may be -1.
// The old entry falls back to enabled only if it was not disabled meanwhile. Without the saved !=
// chosen test, choosing the same entry again would switch off the highlight just set.
void CActionMenu::Choose(int chosen, int saved) {
    items.Get(chosen)->SetState(MenuItemHighlighted);
    if (saved >= 0 && saved != chosen) {
        CMenuItem* old = items.Get(saved);
        if (old != nullptr && old->GetState() != MenuItemDisabled) old->SetState(MenuItemEnabled);
    }
    selection = chosen;
}

void CActionMenu::SelectNext() {
    if (SelectFewerThanTwo()) return;
    const std::vector<CMenuItem*> entries = Entries(items);
    const int count = static_cast<int>(entries.size());
    const int saved = selection;
    int current = (selection < 0 || selection >= count - 1) ? 0 : selection + 1;
    if (entries[current]->GetState() > 0) {
        Choose(current, saved);
        return;
    }
    // A step that runs past the end spends itself going back to "none"; the
    // next one looks at entry 0.
    for (int step = 0; step < count - 1; ++step) {
        // Example with 4 entries, selection 2, and 3 and 0 disabled: the first look is at 3, then
        // the steps give -1, 0 and 1, and entry 1 is chosen. The step lost on the wrap means the
        // one entry not looked at is the one the search began on.
        ++current;
        if (current >= count) {
            current = -1;
            continue;
        }
        if (entries[current]->GetState() > 0) {
            Choose(current, saved);
            return;
        }
    }
    selection = saved;
}

void CActionMenu::SelectPrevious() {
    if (SelectFewerThanTwo()) return;
    const std::vector<CMenuItem*> entries = Entries(items);
    const int count = static_cast<int>(entries.size());
    const int saved = selection;
    int current;
    if (selection < 0 || selection >= count)
        current = 0;
    else if (selection == 0)
        current = count - 1;
    else
        current = selection - 1;
    if (entries[current]->GetState() > 0) {
        Choose(current, saved);
        return;
    }
    for (int step = 0; step < count - 1; ++step) {
        --current;
        // Unlike in SelectNext the wrap costs no step, so the first look and the count - 1 steps
        // together cover the whole list.
        if (current < 0) current = count - 1;
        if (entries[current]->GetState() > 0) {
            Choose(current, saved);
            return;
        }
    }
    selection = saved;
}

int CActionMenu::Reset() {
    for (CMenuItem* item : items) {
        if (item == nullptr) return 0;
        if (item->GetState() == MenuItemHighlighted) item->SetState(MenuItemEnabled);
    }
    // With -1 the search begins at entry 0 and Choose has no old entry to reset. If nothing is
    // selectable, selection stays -1 and the answer is still 1.
    selection = -1;
    SelectNext();
    return 1;
}

int CActionMenu::Draw(CGraphicsEngine& gfx) {
    if (backgroundImage == -1) return 0;
    const COLORREF saved = gfx.GetTextColor();
    if (!gfx.DrawImage(backgroundImage, nullptr, &kPanel, 0)) return 0;
    // Lines that start below the screen show nothing; a menu of thousands of
    // entries from a level file would otherwise take seconds a frame.
    const plat::Surface16* back = gfx.GetBackBuffer();
    const int bottom = back != nullptr ? back->Height() : 480;
    int line = 0;
    for (const CMenuItem* item : items) {
        const int y = kTextY + kLineHeight * line;
        if (y >= bottom) break;
        gfx.SetTextColor(ColorOf(item->GetState()));
        if (!gfx.DrawText(item->GetText(), kTextX, y, -1)) {
            gfx.SetTextColor(saved);
            return 0;
        }
        ++line;
    }
    gfx.SetTextColor(saved);
    return 1;
}

int CActionMenu::Serialize(CRecordFile& file, int write) {
    if (write) {
        const int count = items.GetCount();
        // WriteU16 keeps only the low 16 bits, so 65,536 entries would be stored as a count of 0.
        if (count > 65535 || !file.WriteU16(count)) return 0;
        for (const CMenuItem* item : items) {
            if (item == nullptr) return 0;
            if (!file.WriteString(item->GetText()) || !file.WriteU16(item->GetState())) return 0;
        }
        return 1;
    }

    uint16_t count = 0;
    if (!file.ReadU16(count)) return 0;
    for (int i = 0; i < count; ++i) {
        std::string text;  // fresh for every entry: length 0 means an empty text
        uint16_t state = 0;
        if (!file.ReadString(text, CMenuItem::kMaxTextLength) || !file.ReadU16(state)) return 0;
        if (!AddItem(text, state)) return 0;
    }
    return 1;
}
