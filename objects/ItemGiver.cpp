/*
 * Offers a named item through the menu and answers with action codes that the caller carries out.
 * Activate either asks for an item to be used or gives the item directly; OnUsed follows an
 * accepted item, switches the giver off and requests its sound, which the next Update serves.
 */
#include "objects/ItemGiver.h"

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

CItemGiver::CItemGiver() { type = TypeItemGiver; }

CItemGiver::~CItemGiver() = default;

// A one-entry menu asks for the item, or trades for it when the giver wants one.
int CItemGiver::Activate() {
    if (menu == nullptr) return ActionNone;
    const int selection = menu->GetSelection();
    if (menu->GetItemCount() != 1) {
        switch (selection) {
        case 0: return ActionUseItem;
        case 1: return ActionShowText;
        default: return ActionNone;
        }
    }
    if (selection != 0) return ActionNone;
    // The direct ActionTakeItem changes neither active nor playSound; only OnUsed does.
    return requiredItems.GetCount() > 0 ? ActionUseItem : ActionTakeItem;
}

int CItemGiver::OnUsed() {
    active = 0;
    playSound = 1;
    return ActionTakeItem;
}

int CItemGiver::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer&) {
    PlayRequest(snd, playSound, soundId, SoundOnce, SoundFullVolume);
    // A giver without a picture is valid: it still plays its sound above and reports success.
    if (imageId < 0) return 1;
    return gfx.DrawImage(imageId, nullptr, &bounds, 1) ? 1 : 0;
}

int CItemGiver::SetItemName(const std::string& name) {
    // Keeps to the limit Serialize reads with: 127 characters pass, 128 are refused and the old
    // name stays.
    if (name.size() > kMaxItemNameLength) return 0;
    itemName = name;
    return 1;
}

int CItemGiver::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) return file.WriteString(itemName);
    std::string name;
    if (!file.ReadString(name, kMaxItemNameLength)) return 0;
    itemName = name;
    if (gfx != nullptr && imageId != -1 && !gfx->SetColorKey(imageId, ColorKeyTopLeftPixel)) return 0;
    return 1;
}
