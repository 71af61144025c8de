/*
 * Holds an item's texts, flags and pictures, draws it scaled to fit its bounds, and reads or
 * writes it as a record. Contact does nothing here; the collected flag is just stored and handed
 * out. The setters and the record reader apply the same length limits, so a text accepted by a
 * setter also fits when it is read back. Update checks the picture's size before it calls FitRect,
 * which divides by it.
 */
#include "objects/PickupItem.h"

#include <cstdint>

#include "actors/RecordFile.h"
#include "graphics/GraphicsEngine.h"

CPickupItem::CPickupItem() {
    type = TypePickupItem;
    moveAxis = AxisNone;
}

CPickupItem::~CPickupItem() = default;

void CPickupItem::OnContact(CActor*, CFrameTimer*) {}

// The cast relies on the type value alone, which the constructor sets; an object of another class
// carrying TypePickupItem would be cast wrongly.
CPickupItem* CPickupItem::FromActor(CActor* actor) {
    if (actor == nullptr || actor->GetType() != TypePickupItem) return nullptr;
    return static_cast<CPickupItem*>(actor);
}

// A name that is too long leaves the old one in place.
int CPickupItem::SetName(const std::string& value) {
    if (value.size() > kMaxNameLength) return 0;
    name = value;
    return 1;
}

int CPickupItem::SetDescription(const std::string& value) {
    if (value.size() > kMaxDescriptionLength) return 0;
    description = value;
    return 1;
}

int CPickupItem::SetCloseUpImageName(const std::string& value) {
    // The qualifier matters: plain kMaxNameLength would mean this class's own limit of 63 for item
    // names.
    if (value.size() > CActor::kMaxNameLength) return 0;
    closeUpImageName = value;
    return 1;
}

// Fills one side and scales the other by the picture's ratio. In a 40 x 40 rectangle, an 80 x 40
// picture gives r = 0.5 and d = 20, placed 10 below the top; a 20 x 40 picture gives r = 2 and d =
// 20, placed 10 from the left. A square picture takes the second branch.
RECT CPickupItem::FitRect(const RECT& b, int iw, int ih) {
    const int w = b.right - b.left;
    const int h = b.bottom - b.top;
    const float r = static_cast<float>(ih) / static_cast<float>(iw);
    RECT dest = b;
    if (iw > ih) {
        // The offset uses the filled side's length, also in a rectangle that
        // is not square.
        const int d = static_cast<int>(static_cast<float>(w) * r);
        dest.top = b.top + (w - d) / 2;
        dest.bottom = dest.top + d;
    } else {
        const int d = static_cast<int>(static_cast<float>(h) / r);
        dest.left = b.left + (h - d) / 2;
        dest.right = dest.left + d;
    }
    return dest;
}

int CPickupItem::Update(CGraphicsEngine& gfx, CSoundEngine&, CFrameTimer&) {
    if (imageId < 0) return 0;
    const int iw = gfx.GetImageWidth(imageId);
    const int ih = gfx.GetImageHeight(imageId);
    if (iw <= 0 || ih <= 0) return 0;
    const RECT dest = FitRect(bounds, iw, ih);
    return gfx.DrawImage(imageId, nullptr, &dest, 1) ? 1 : 0;
}

namespace {

// Leaves flag unchanged when the read fails.
int ReadFlag(CRecordFile& file, int& flag) {
    uint16_t value = 0;
    if (!file.ReadU16(value)) return 0;
    flag = value;
    return 1;
}

}  // namespace

int CPickupItem::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CActor::Serialize(file, write, gfx, snd)) return 0;

    if (write) {
        if (!file.WriteU16(direction) || !file.WriteU16(moveMin) || !file.WriteU16(moveMax)) return 0;
        if (!file.WriteString(name) || !file.WriteString(description)) return 0;
        if (!file.WriteU16(collected) || !file.WriteU16(hasCloseUp) || !file.WriteU16(combinable) ||
            !file.WriteU16(keptAfterUse))
            return 0;
        // The name is in the record only when hasCloseUp is set, so the flag has to come before it
        // and the reader must test it the same way.
        if (hasCloseUp && !file.WriteString(closeUpImageName)) return 0;
        return 1;
    }

    if (!file.ReadS16(direction) || !file.ReadS16(moveMin) || !file.ReadS16(moveMax)) return 0;
    name.clear();
    description.clear();
    if (!file.ReadString(name, kMaxNameLength) || !file.ReadString(description, kMaxDescriptionLength)) return 0;
    if (!ReadFlag(file, collected) || !ReadFlag(file, hasCloseUp) || !ReadFlag(file, combinable) ||
        !ReadFlag(file, keptAfterUse))
        return 0;
    if (hasCloseUp) {
        if (!file.ReadPictureName(closeUpImageName, CActor::kMaxNameLength)) return 0;
        // An empty name loads nothing and is no error, whereas a named picture that cannot be
        // loaded fails the whole item.
        if (!closeUpImageName.empty() && gfx != nullptr) {
            closeUpImage = gfx->LoadImage(nullptr, closeUpImageName);
            if (closeUpImage == -1) return 0;
            gfx->SetColorKey(closeUpImage, ColorKeyTopLeftPixel);
        }
    }
    // Without graphics the item's data is read and no picture is touched.
    if (gfx != nullptr) return gfx->SetColorKey(imageId, ColorKeyTopLeftPixel) ? 1 : 0;
    return 1;
}
