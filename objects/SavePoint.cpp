/*
 * Turns the menu's first entry into a save request; without a menu nothing happens.
 */
#include "objects/SavePoint.h"

#include "actors/ActionMenu.h"

CSavePoint::CSavePoint() { type = TypeSavePoint; }

CSavePoint::~CSavePoint() = default;

int CSavePoint::Activate() {
    if (menu == nullptr) return ActionNone;
    return menu->GetSelection() == 0 ? ActionSaveGame : ActionNone;
}
