/*
 * Answers a menu choice with the action to carry out, and changes its menu or picture once the
 * item has been used. At kPictureLevel it works with two pictures: LoadModeResources fills
 * smallPicture and largePicture, Activate and OnUsed put one of them in pictureId, and
 * GetPictureId hands it out. At other levels the number of menu entries decides what a choice
 * means.
 */
#include "objects/ExamineObject.h"

#include "actors/ActionMenu.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

namespace {

constexpr const char* kLargePictureName = "l5_safecode_max.jpg";

}  // namespace

int AnswerLookOrUse(int selection, int smallPicture, int& pictureId) {
    // Using the item leaves pictureId as it is; an unknown selection clears it.
    switch (selection) {
    case 0:
        pictureId = smallPicture;
        return ActionShowPicture;
    case 1:
        return ActionUseItem;
    default:
        pictureId = -1;
        return ActionNone;
    }
}

CExamineObject::CExamineObject() { type = TypeExamineObject; }

CExamineObject::~CExamineObject() = default;

void CExamineObject::ReleaseImages(CGraphicsEngine& gfx) {
    if (levelNumber != kPictureLevel) return;
    for (int* id : {&smallPicture, &largePicture}) {
        if (*id != -1) gfx.FreeImage(*id);
        *id = -1;
    }
}

int CExamineObject::LoadModeResources(CGraphicsEngine& gfx) {
    if (levelNumber != kPictureLevel) return 1;
    // The id that came in as pictureId is kept as the small picture, and -1 then means that no
    // picture is waiting. Running this twice would lose the small picture, since the second run
    // copies -1.
    smallPicture = pictureId;
    pictureId = -1;
    largePicture = gfx.LoadImage(nullptr, kLargePictureName);
    if (largePicture == -1) return 0;
    return gfx.SetColorKey(largePicture, ColorKeyTopLeftPixel) ? 1 : 0;
}

int CExamineObject::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    if (write || gfx == nullptr) return 1;
    return LoadModeResources(*gfx);
}

int CExamineObject::Activate() {
    const int selection = menu != nullptr ? menu->GetSelection() : -1;
    if (selection < 0) return ActionNone;
    if (levelNumber == kPictureLevel) return AnswerLookOrUse(selection, smallPicture, pictureId);
    // A two-entry menu offers the item and the picture; a longer one starts
    // with the text.
    const int entry = menu->GetItemCount() == 2 ? selection + 1 : selection;
    // With two entries, selection 0 becomes 1 and uses the item; with three, selection 0 shows the
    // text.
    switch (entry) {
    case 0: return ActionShowText;
    case 1: return ActionUseItem;
    case 2: return ActionShowPicture;
    default: return ActionNone;
    }
}

int CExamineObject::OnUsed() {
    playSound = 1;
    if (levelNumber == kPictureLevel) {
        pictureId = largePicture;
        return ActionShowPicture;
    }
    const int count = menu != nullptr ? menu->GetItemCount() : 0;
    if (count < 2) return -1;
    // For three entries this enables the picture and disables item and text. &= lets the later
    // calls run even after one has failed.
    int done = menu->SetItemState(count - 1, MenuItemEnabled);
    done &= menu->SetItemState(count - 2, MenuItemDisabled);
    if (count >= 3) done &= menu->SetItemState(0, MenuItemDisabled);
    return done ? 0 : -1;
}

int CExamineObject::GetPictureId() const {
    const int id = pictureId;
    // Handing a level-5 picture out takes it, so it shows once per request.
    if (levelNumber == kPictureLevel) const_cast<CExamineObject*>(this)->pictureId = -1;
    return id;
}

int CExamineObject::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer&) {
    PlayRequest(snd, playSound, soundId, SoundOnce, SoundFullVolume);
    if (imageId < 0) return 1;
    const int width = bounds.right - bounds.left;
    const int imageWidth = gfx.GetImageWidth(imageId);
    const int imageHeight = gfx.GetImageHeight(imageId);
    RECT source{0, 0, width, imageHeight};
    if (levelNumber == kTwoFrameLevel && width < imageWidth) {
        const CMenuItem* entry = menu != nullptr ? menu->GetItem(1) : nullptr;
        if (entry == nullptr) return 0;
        // With bounds 40 wide and an image of 80, the source moves from x 0-40 to x 40-80. In a
        // two-entry menu, entry 1 is the one OnUsed enables.
        if (entry->GetState() > 0) source = RECT{width, 0, imageWidth, imageHeight};
    }
    return gfx.DrawImage(imageId, &source, &bounds, 1) ? 1 : 0;
}
