/*
 * Draws one half of a two-part picture according to the active flag, and offers item use through
 * menu entry 0. Activate only returns the request; it changes no state itself.
 */
#include "objects/TwoStateObject.h"

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "graphics/GraphicsEngine.h"

CTwoStateObject::CTwoStateObject() { type = TypeTwoStateObject; }

CTwoStateObject::~CTwoStateObject() = default;

int CTwoStateObject::Activate() {
    return menu != nullptr && menu->GetSelection() == 0 ? ActionUseItem : ActionNone;
}

// The base OnUsed asks for a sound, which this object never plays.
int CTwoStateObject::Update(CGraphicsEngine& gfx, CSoundEngine&, CFrameTimer&) {
    if (imageId < 0) return 0;
    const int height = gfx.GetImageHeight(imageId);
    const int width = gfx.GetImageWidth(imageId);
    // An odd width gives the extra pixel to the right half: 65 splits into 0 to 32 and 32 to 65.
    const int half = width / 2;
    sourceRect = active ? RECT{0, 0, half, height} : RECT{half, 0, width, height};
    return gfx.DrawImage(imageId, &sourceRect, &bounds, 1) ? 1 : 0;
}

void CTwoStateObject::OnContact(CActor*, CFrameTimer*) {}

int CTwoStateObject::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) return 1;
    // Without graphics the record alone is enough; with graphics, a missing picture or a refused
    // color key fails the load.
    if (gfx != nullptr && (imageId == -1 || !gfx->SetColorKey(imageId, ColorKeyTopLeftPixel))) return 0;
    return 1;
}
