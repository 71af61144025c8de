#pragma once

#include <cstddef>
#include <string>

#include "actors/ActorTypes.h"
#include "core/LinkedList.h"

class CGraphicsEngine;
class CRecordFile;

// One entry of an action menu: its text (at most 255 bytes) and MenuItemState.
class CMenuItem {
public:
    static constexpr std::size_t kMaxTextLength = 255;

    CMenuItem() = default;
    CMenuItem(const std::string& text, int state);
    virtual ~CMenuItem() = default;

    void SetText(const std::string& value);
    const std::string& GetText() const { return text; }
    void SetState(int value) { state = value; }
    int GetState() const { return state; }

private:
    int state = MenuItemDisabled;
    std::string text;
};

// The list of actions a usable object offers. A level's menus are numbered
// from 1 in level-file order; objects refer to them by that number.
class CActionMenu {
public:
    CActionMenu() = default;
    CActionMenu(const CActionMenu&) = delete;
    CActionMenu& operator=(const CActionMenu&) = delete;
    virtual ~CActionMenu() = default;

    int AddItem(const std::string& text, int state);
    int SetItemState(int index, int state);
    CMenuItem* GetItem(int index) const { return items.Get(index); }
    int GetItemCount() const { return items.GetCount(); }
    int GetSelection() const { return selection; }
    // The panel picture belongs to the game object.
    void SetBackgroundImage(int id) { backgroundImage = id; }

    void SelectPrevious();
    void SelectNext();
    // Prepares the menu for opening: no highlight left over, the first
    // selectable entry highlighted.
    int Reset();
    int Draw(CGraphicsEngine& gfx);
    int Serialize(CRecordFile& file, int write);

    int SetItem(int index, const std::string& text, int state);
    int RemoveItem(int index);

private:
    // Steps 1 and 4 of the stepping rules, shared by both directions.
    int SelectFewerThanTwo();
    void Choose(int chosen, int saved);

    CLinkedList<CMenuItem> items;
    int selection = -1;
    int backgroundImage = -1;
};
