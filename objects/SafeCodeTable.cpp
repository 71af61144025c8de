/*
 * Sets up a usable table with a small and a large picture, and hands out the id of the one to
 * show. Activate passes the menu's choice on, OnUsed selects the large picture, and GetPictureId
 * then delivers the id once.
 */
#include "objects/SafeCodeTable.h"

#include "actors/ActionMenu.h"
#include "graphics/GraphicsEngine.h"
#include "objects/ExamineObject.h"

CSafeCodeTable::CSafeCodeTable() = default;

CSafeCodeTable::~CSafeCodeTable() = default;

int CSafeCodeTable::LoadResources(CGraphicsEngine& gfx, int fromSave) {
    // A restored table keeps what its record gave it; repeating this part would add the required
    // item again.
    if (!fromSave) {
        imageId = gfx.LoadImage(nullptr, "safecode_table.bmp");
        if (imageId == -1) return 0;
        SetImageName("safecode_table.bmp");  // so that a saved table finds it again
        SetMenuIndex(kMenuNumber);
        if (!AddRequiredItem("Magnifying Glass")) return 0;
        SetRect(kPlace.left, kPlace.top, kPlace.right, kPlace.bottom);
    }
    if (!gfx.SetColorKey(imageId, 0xFFFFFF)) return 0;
    smallPicture = gfx.LoadImage(nullptr, "safecode_min.jpg");
    if (smallPicture == -1 || !gfx.SetColorKey(smallPicture, ColorKeyTopLeftPixel)) return 0;
    largePicture = gfx.LoadImage(nullptr, "safecode_max.jpg");
    if (largePicture == -1 || !gfx.SetColorKey(largePicture, ColorKeyTopLeftPixel)) return 0;
    return 1;
}

int CSafeCodeTable::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    if (write || gfx == nullptr) return 1;
    return LoadResources(*gfx, 1);
}

int CSafeCodeTable::Activate() {
    // Without a menu the selection is passed as -1.
    return AnswerLookOrUse(menu != nullptr ? menu->GetSelection() : -1, smallPicture, pictureId);
}

int CSafeCodeTable::OnUsed() {
    pictureId = largePicture;
    return ActionShowPicture;
}

int CSafeCodeTable::GetPictureId() const {
    const int id = pictureId;
    // Clearing the id makes each request good for one read: after OnUsed the first call returns
    // largePicture, the next -1. The cast is needed because the method is const.
    const_cast<CSafeCodeTable*>(this)->pictureId = -1;
    return id;
}
