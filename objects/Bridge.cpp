/*
 * Until Trigger runs, the bridge is a usable spot that draws nothing; afterwards it has the
 * rectangle of the laid bridge and is updated as an ordinary actor. Trigger only sets state and
 * requests the sound, which the next Update plays.
 */
#include "objects/Bridge.h"

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

}  // namespace

CBridge::CBridge() {
    type = TypeBridge;
    SetRect(kSpot.left, kSpot.top, kSpot.right, kSpot.bottom);
    menuIndex = 3;
}

CBridge::~CBridge() = default;

int CBridge::Activate() {
    // Without a menu the selection counts as -1, which gives ActionNone.
    switch (menu != nullptr ? menu->GetSelection() : -1) {
    case 0: return ActionUseItem;
    case 1: return ActionShowText;
    default: return ActionNone;
    }
}

// Fired by its own link once "MetalBridge" has been used on the spot.
int CBridge::Trigger(CActor*) {
    placed = 1;
    active = 0;
    SetRect(kPlaced.left, kPlaced.top, kPlaced.right, kPlaced.bottom);
    playSound = 1;
    return 0;
}

int CBridge::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (!placed) return 1;
    if (!CActor::Update(gfx, snd, timer)) return 0;
    PlayRequest(snd, playSound, soundId, SoundOnce, SoundFullVolume);
    return 1;
}

// Empty on purpose of the override: contact with the bridge runs no inherited reaction.
void CBridge::OnContact(CActor*, CFrameTimer*) {}

int CBridge::LoadPicture(CGraphicsEngine& gfx) {
    imageId = gfx.LoadImage(nullptr, "l1_bridge.png");
    if (imageId == -1) return 0;
    gfx.SetColorKey(imageId, kWhite);
    return 1;
}

int CBridge::LoadSound(CSoundEngine& snd) {
    // With sound disabled this succeeds and soundId stays as it is, so loading does not fail for
    // want of a sound.
    if (!soundEnabled) return 1;
    soundId = snd.LoadSound("m_wobble.wav");
    return soundId == -1 ? 0 : 1;
}

int CBridge::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd) { return LoadPicture(gfx) && LoadSound(snd); }

int CBridge::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) return file.WriteU16(placed);
    uint16_t value = 0;
    if (!file.ReadU16(value)) return 0;
    placed = value ? 1 : 0;
    // Picture and sound go by fixed names, which the record does not hold.
    if (gfx != nullptr && imageId == -1 && !LoadPicture(*gfx)) return 0;
    if (snd != nullptr && soundId == -1 && !LoadSound(*snd)) return 0;
    return 1;
}
