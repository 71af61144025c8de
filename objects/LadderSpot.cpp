/*
 * Waits invisibly for its item and then shows a ladder. OnUsed clears active, which is what makes
 * Update start drawing, and requests the sound that the same Update plays. LoadResources fills in
 * a new spot completely, while after a read by Serialize it only sets the colour key on the image
 * already held.
 */
#include "objects/LadderSpot.h"

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kLadderRise = 17;

}  // namespace

CLadderSpot::CLadderSpot() { type = TypeLadderSpot; }

CLadderSpot::~CLadderSpot() = default;

int CLadderSpot::Activate() {
    // Without a menu the selection counts as -1, which falls through to ActionNone.
    switch (menu != nullptr ? menu->GetSelection() : -1) {
    case 0: return ActionUseItem;
    case 1: return ActionShowText;
    default: return ActionNone;
    }
}

int CLadderSpot::OnUsed() {
    active = 0;
    playSound = 1;
    return 0;
}

int CLadderSpot::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer&) {
    if (imageId < 0) return 0;
    if (!active) {
        // Only the top edge moves: at the default spot the ladder covers rows 225 to 293, while
        // bounds keeps its top at 242.
        const RECT ladder{bounds.left, bounds.top - kLadderRise, bounds.right, bounds.bottom};
        if (!gfx.DrawImage(imageId, nullptr, &ladder, 1)) return 0;
    }
    PlayRequest(snd, playSound, soundId, SoundOnce, SoundFullVolume);
    return 1;
}

int CLadderSpot::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int fromSave) {
    if (!fromSave) {
        imageId = gfx.LoadImage(nullptr, "l5_ladderspec.png");
        if (imageId == -1) return 0;
        menuIndex = 1;
        // Any item refused or file not loaded ends the set-up with 0, leaving the steps already
        // done in place.
        for (const std::string& item : DefaultRequiredItems())
            if (!AddRequiredItem(item)) return 0;
        SetRect(kSpot.left, kSpot.top, kSpot.right, kSpot.bottom);
        SetImageName("l5_ladderspec.png");
        if (soundEnabled) {
            soundId = snd.LoadSound("m_wobble.wav");
            if (soundId == -1) return 0;
            SetSoundName("m_wobble.wav");
        }
    }
    return gfx.SetColorKey(imageId, kWhite) ? 1 : 0;
}

int CLadderSpot::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    if (write || gfx == nullptr || snd == nullptr) return 1;
    return LoadResources(*gfx, *snd, 1);
}
