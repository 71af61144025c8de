/*
 * Makes the objects the levels are built from and numbers them. Most builders get a new object set
 * in place by Placed, then add its picture, sound, menu or link. LevelRoom::Add takes ownership
 * and answers the number that links use. Numbers follow the order of adding, so inserting an actor
 * or menu shifts those after it.
 */
#include "tools/levels/LevelDesign.h"

#include <stdexcept>

#include "actors/UsableActor.h"
#include "objects/LadderZone.h"
#include "objects/PickupItem.h"
#include "objects/Rope.h"
#include "objects/RopeVariant.h"
#include "objects/TeleportDestination.h"
#include "objects/Teleporter.h"
#include "objects/Wall.h"

namespace gen {
namespace {

// Hands back the concrete type, so a builder can go on to call that type's own setters. The
// position starts at the rectangle's top left corner.
template <class T>
std::unique_ptr<T> Placed(std::unique_ptr<T> actor, RECT r) {
    actor->SetRect(r.left, r.top, r.right, r.bottom);
    actor->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    return actor;
}

}  // namespace

int LevelRoom::Add(std::unique_ptr<CActor> actor) {
    actors.push_back(std::move(actor));
    // The size after appending is the 1-based number: the first actor gets 1.
    return static_cast<int>(actors.size());
}

void LevelRoom::Link(int actor, int linkRoom, int linkActor) {
    // The range is tested before indexing, so 0 or a number past the end gives null and then
    // throws. The link's target is not looked at here; CheckActor does that.
    auto* usable = actor >= 1 && actor <= static_cast<int>(actors.size())
                       ? dynamic_cast<CUsableActor*>(actors[actor - 1].get())
                       : nullptr;
    if (usable == nullptr) throw std::logic_error("a link from actor " + std::to_string(actor) + ", no usable object");
    usable->AddLink(linkRoom, linkActor);
}

int LevelDesign::AddMenu(const MenuEntries& entries) {
    menus.push_back(entries);
    return static_cast<int>(menus.size());
}

std::unique_ptr<CPickupItem> MakeItem(const std::string& name, const std::string& description, RECT r,
                                      const std::string& picture) {
    auto item = Placed(std::make_unique<CPickupItem>(), r);
    item->SetName(name);
    item->SetDescription(description);
    item->SetImageName(picture);
    return item;
}

std::unique_ptr<CActor> MakeLadder(RECT r) { return Placed(std::make_unique<CLadderZone>(), r); }

std::unique_ptr<CActor> MakeRope(RECT r) {
    auto rope = Placed(std::make_unique<CRope>(), r);
    rope->SetImageName(kRopePicture);
    return rope;
}

std::unique_ptr<CActor> MakeVine(RECT r, int hidden) {
    auto vine = Placed(std::make_unique<CRopeVariant>(), r);
    vine->SetImageName(kVinePicture);
    vine->SetHidden(hidden);
    return vine;
}

std::unique_ptr<CActor> MakeWallBlock(RECT r) { return Placed(std::make_unique<CWall>(), r); }

std::unique_ptr<CTeleporter> MakeTeleporter(RECT r, int linkRoom, int linkActor) {
    auto pad = Placed(std::make_unique<CTeleporter>(), r);
    pad->SetImageName(kTeleporterPicture);
    pad->SetSoundName(kBeamSound);
    // Room 0 leaves the pad without links, which the checker takes for the level's exit.
    if (linkRoom > 0) pad->AddLink(linkRoom, linkActor);
    return pad;
}

std::unique_ptr<CActor> MakeDestination(int left, int top) {
    // Always 34 by 34: (100, 395) gives {100, 395, 134, 429}.
    auto dest = Placed(std::make_unique<CTeleportDestination>(), RECT{left, top, left + 34, top + 34});
    dest->SetImageName(kDestinationPicture);
    dest->SetSoundName(kArriveSound);
    return dest;
}

std::unique_ptr<CUsableActor> MakeSign(RECT r, int menu, const std::string& text) {
    auto sign = Placed(std::make_unique<CUsableActor>(), r);
    sign->SetImageName(kSignPicture);
    sign->SetMenuIndex(static_cast<int16_t>(menu));
    sign->SetOneShot(0);
    // The flag and the text go together: the checker's text test wants both.
    sign->SetHasText(1);
    sign->SetText(text);
    return sign;
}

std::string LevelFileName(int n) { return "level" + std::to_string(n) + ".lvl"; }

}  // namespace gen
