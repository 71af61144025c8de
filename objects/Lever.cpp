/*
 * Keeps a two-state switch whose calls only set flags. Activate turns it on and asks for the links
 * to fire, Trigger turns it off again, and both leave a sound request that Update passes on while
 * it draws the end of the picture matching the state.
 */
#include "objects/Lever.h"

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

}  // namespace

CLever::CLever() { type = TypeLever; }

CLever::~CLever() = default;

int CLever::Activate() {
    // With a menu, the lever acts only when that menu exists and its selection is 0; menuIndex 0
    // skips the check.
    if (menuIndex != 0 && (menu == nullptr || menu->GetSelection() != 0)) return ActionNone;
    if (oneShot) active = 0;
    playSound = 1;
    on = 1;
    return ActionTriggerLinks;
}

// Only the hero stepping off a menu-less lever switches it back; the lever
// never passes a trigger on.
int CLever::Trigger(CActor* source) {
    if (source != nullptr && source->GetType() == TypeHero && !oneShot && on == 1) {
        on = 0;
        playSound2 = 1;
    }
    return 0;
}

int CLever::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer&) {
    if (imageId < 0) return 0;
    const int width = bounds.right - bounds.left;
    const int imageWidth = gfx.GetImageWidth(imageId);
    const int imageHeight = gfx.GetImageHeight(imageId);
    // Off shows the left end of the picture, on the right end: with a 60-wide picture and 20-wide
    // bounds, columns 0 to 20 or 40 to 60.
    sourceRect = {0, 0, width, imageHeight};
    PlayRequest(snd, playSound, soundId, SoundOnceIfSilent, SoundFullVolume);
    PlayRequest(snd, playSound2, sound2Id, SoundOnceIfSilent, SoundFullVolume);
    if (on == 1) sourceRect = {imageWidth - width, 0, imageWidth, imageHeight};
    return gfx.DrawImage(imageId, &sourceRect, &bounds, 1) ? 1 : 0;
}

void CLever::OnContact(CActor*, CFrameTimer*) {}

int CLever::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) return file.WriteU16(on);
    uint16_t value = 0;
    if (!file.ReadU16(value)) return 0;
    on = value;
    // Without graphics the state alone is read; with them, a lever that has no picture fails the
    // load.
    if (gfx != nullptr && (imageId == -1 || !gfx->SetColorKey(imageId, kWhite))) return 0;
    return 1;
}
