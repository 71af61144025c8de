/*
 * Adds to the base actor what an object needs to be used: links to other actors, required items,
 * an optional text and picture, and an action menu. Activate turns the menu's selection into an
 * action code, and OnUsed records the use by setting fields that the next Update shows and sounds.
 * Links live in two parallel lists, where entry i of the room list belongs to entry i of the actor
 * list, so they should be added through AddLink. Serialize stores the menu only as a number; the
 * pointer Activate needs comes separately through SetMenu.
 */
#include "actors/UsableActor.h"

#include <new>

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

CUsableActor::CUsableActor() { type = TypeUsableActor; }

CUsableActor::~CUsableActor() = default;

int CUsableActor::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer&) {
    // Comes before the picture test so that an object without a picture is still heard.
    PlayRequest(snd, playSound, soundId, SoundOnce, SoundFullVolume);
    if (imageId < 0) return 1;

    // Two frames side by side: the object's width from the left, then the rest,
    // shown once the object is used.
    const int width = bounds.right - bounds.left;
    const int imageWidth = gfx.GetImageWidth(imageId);
    const int imageHeight = gfx.GetImageHeight(imageId);
    RECT source{0, 0, width, imageHeight};
    // For an object 40 wide with an image 80 wide, columns 0 to 40 show while active is set and 40
    // to 80 once it is 0. An image no wider than the object has no second frame, and a sliding
    // platform stays on the first.
    if (type != TypeSlidingPlatform && width < imageWidth && !active) {
        source.left = width;
        source.right = imageWidth;
    }
    return gfx.DrawImage(imageId, &source, &bounds, 1) ? 1 : 0;
}

void CUsableActor::OnContact(CActor*, CFrameTimer*) {}

// Menu number 0 means the object has no menu and using it triggers its links directly. Otherwise
// entry 0 uses an item and entry 1 shows the text; any other selection, including the -1 of a menu
// with nothing highlighted, does nothing.
int CUsableActor::Activate() {
    if (menuIndex == 0) return ActionTriggerLinks;
    // A negative number or one the loader found no menu for has nothing to select.
    if (menu == nullptr) return ActionNone;
    switch (menu->GetSelection()) {
        case 0:
            return ActionUseItem;
        case 1:
            return ActionShowText;
        default:
            return ActionNone;
    }
}

// Clearing active is what switches Update to the second frame, and only a one-shot object does so.
// The sound is merely requested here and starts in Update.
int CUsableActor::OnUsed() {
    if (oneShot) active = 0;
    playSound = 1;
    return 0;
}

void CUsableActor::SetOneShot(int value) { oneShot = value; }
int CUsableActor::IsOneShot() const { return oneShot; }
void CUsableActor::SetActive(int value) { active = value; }
int CUsableActor::IsActive() const { return active; }
CLinkedList<std::string>& CUsableActor::GetRequiredItems() { return requiredItems; }
CLinkedList<int32_t>& CUsableActor::GetLinkActors() { return linkActors; }
CLinkedList<int32_t>& CUsableActor::GetLinkRooms() { return linkRooms; }
void CUsableActor::SetHasText(int value) { hasText = value; }
int CUsableActor::HasText() const { return hasText; }

void CUsableActor::SetText(const std::string& value) {
    text = value.size() <= kMaxNameLength ? value : value.substr(0, kMaxNameLength);
}

const std::string& CUsableActor::GetText() const { return text; }
void CUsableActor::SetHasPicture(int value) { hasPicture = value; }
int CUsableActor::HasPicture() const { return hasPicture; }

void CUsableActor::SetPictureName(const std::string& name) {
    pictureName = name.size() <= kMaxNameLength ? name : name.substr(0, kMaxNameLength);
}

const std::string& CUsableActor::GetPictureName() const { return pictureName; }
void CUsableActor::SetPictureId(int id) { pictureId = id; }
int CUsableActor::GetPictureId() const { return pictureId; }
// Stores the number only; the menu pointer stays as it was until SetMenu is called.
void CUsableActor::SetMenuIndex(int16_t index) { menuIndex = index; }
int CUsableActor::GetMenuIndex() const { return menuIndex; }
void CUsableActor::SetMenu(CActionMenu* value) { menu = value; }
CActionMenu* CUsableActor::GetMenu() const { return menu; }

int CUsableActor::AddLink(int room, int actor) {
    int32_t* roomCell = new (std::nothrow) int32_t(room);
    int32_t* actorCell = new (std::nothrow) int32_t(actor);
    // Deleting a null pointer does nothing, so one branch covers either allocation failing.
    if (roomCell == nullptr || actorCell == nullptr) {
        delete roomCell;
        delete actorCell;
        return 0;
    }
    // Once Add succeeds the cell is left to the list, and this function frees only cells that no
    // list took.
    if (!linkActors.Add(actorCell)) {
        delete roomCell;
        delete actorCell;
        return 0;
    }
    // Keep both lists the same length: a half-added link is taken back.
    if (!linkRooms.Add(roomCell)) {
        delete roomCell;
        linkActors.RemoveAt(linkActors.GetCount() - 1);
        return 0;
    }
    return 1;
}

int CUsableActor::AddRequiredItem(const std::string& name) {
    // A name that is too long is refused rather than cut, since a shortened name would be a
    // different item.
    if (name.size() > kMaxItemNameLength) return 0;
    std::string* copy = new (std::nothrow) std::string(name);
    if (copy == nullptr) return 0;
    if (!requiredItems.Add(copy)) {
        delete copy;
        return 0;
    }
    return 1;
}

void CUsableActor::ClearLists() {
    linkActors.RemoveAll();
    linkRooms.RemoveAll();
    requiredItems.RemoveAll();
}

// The base fields come first, and they also set the imageId used at the end. Reading appends to
// the links and required items, so an object that already has some must go through ClearLists
// first or it ends up with both sets.
int CUsableActor::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CActor::Serialize(file, write, gfx, snd)) return 0;

    if (write) {
        const int links = linkActors.GetCount();
        // The reader takes counts as signed 16-bit, so a larger count must fail here instead of
        // being lost on reading.
        if (links > 32767 || !file.WriteU16(links)) return 0;
        // Both lists walked side by side: indexing would walk from the head
        // for every link.
        auto* roomNode = linkRooms.GetHead();
        auto* actorNode = linkActors.GetHead();
        for (int i = 0; i < links; ++i) {
            const int32_t* room = roomNode != nullptr ? roomNode->GetData() : nullptr;
            const int32_t* actor = actorNode != nullptr ? actorNode->GetData() : nullptr;
            // A null node gives null data and returns here, so the GetNext calls below are reached
            // only with valid nodes, even if the lists differ in length.
            if (room == nullptr || actor == nullptr || !file.WriteU16(*room) || !file.WriteU16(*actor)) return 0;
            roomNode = roomNode->GetNext();
            actorNode = actorNode->GetNext();
        }
        const int items = requiredItems.GetCount();
        if (items > 32767 || !file.WriteU16(items)) return 0;
        for (const std::string* item : requiredItems)
            if (!file.WriteString(*item)) return 0;
        if (!file.WriteU16(active) || !file.WriteU16(oneShot) || !file.WriteU16(menuIndex) ||
            !file.WriteU16(hasPicture))
            return 0;
        // The flag written just before tells the reader whether a string follows; writing the name
        // without it would shift every later field.
        if (hasPicture && !file.WriteString(pictureName)) return 0;
        if (!file.WriteU16(hasText)) return 0;
        if (hasText && !file.WriteString(text)) return 0;
        return 1;
    }

    // Counts and link numbers are signed 16-bit: a count of 32,768 or more
    // reads as no entries.
    int16_t links = 0;
    if (!file.ReadS16(links)) return 0;
    for (int i = 0; i < links; ++i) {
        int16_t room = 0, actor = 0;
        if (!file.ReadS16(room) || !file.ReadS16(actor)) return 0;
        if (!AddLink(room, actor)) return 0;
    }
    int16_t items = 0;
    if (!file.ReadS16(items)) return 0;
    for (int i = 0; i < items; ++i) {
        std::string name;
        if (!file.ReadString(name, kMaxItemNameLength) || !AddRequiredItem(name)) return 0;
    }

    uint16_t activeValue = 0, oneShotValue = 0, hasPictureValue = 0, hasTextValue = 0;
    int16_t menuValue = 0;
    if (!file.ReadU16(activeValue) || !file.ReadU16(oneShotValue) || !file.ReadS16(menuValue) ||
        !file.ReadU16(hasPictureValue))
        return 0;
    active = activeValue;
    oneShot = oneShotValue;
    menuIndex = menuValue;
    hasPicture = hasPictureValue;
    if (hasPicture) {
        std::string name;
        if (!file.ReadPictureName(name, kMaxNameLength)) return 0;
        // With an empty name the flag stays set, but pictureName and pictureId keep their earlier
        // values.
        if (!name.empty()) {
            pictureName = name;
            if (gfx != nullptr) {
                pictureId = gfx->LoadImage(nullptr, pictureName);
                if (pictureId == -1) return 0;
                gfx->SetColorKey(pictureId, ColorKeyTopLeftPixel);  // a refused key is not fatal
            }
        }
    }
    if (!file.ReadU16(hasTextValue)) return 0;
    hasText = hasTextValue;
    if (hasText) {
        std::string value;
        // This is display text, so it is read with ReadString; ReadName would refuse text that is
        // not a plain file name.
        if (!file.ReadString(value, kMaxNameLength)) return 0;
        if (!value.empty()) text = value;
    }

    // For these three types the colour key is required, and a refusal fails the whole read, unlike
    // the key of the close-up picture above. Objects without an image, or read without a graphics
    // engine, skip it.
    if ((type == TypeUsableActor || type == TypeLockedDoor || type == TypeExamineObject) && gfx != nullptr &&
        imageId != -1 && !gfx->SetColorKey(imageId, 0xFFFFFF))
        return 0;
    return 1;
}
