/*
 * Goes over one LevelDesign and gathers every finding as a line of text, never stopping at the
 * first. Checker carries the shared state: CheckRoom and CheckActor walk the rooms and note
 * whether an exit was seen, and only then can Run judge the exit. The text check tries menu
 * entries on copies made through a scratch record, because activating an object may change it. The
 * floor, item and fairness checks then look at the level as a whole. Rooms and actors are counted
 * from 0 in the loops, but from 1 in links and messages.
 */
#include "tools/levels/LevelChecker.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "actors/UsableActor.h"
#include "objects/PickupItem.h"
#include "objects/Teleporter.h"
#include "platform/Files.h"
#include "tools/levels/LevelParts.h"
#include "tools/levels/LevelRules.h"
#include "world/ActorTable.h"
#include "world/LevelFactory.h"
#include "world/LevelSetup.h"
#include "world/SaveFactory.h"

namespace gen {
namespace {

// Lets names be compared whatever their case, so "Milk" and "milk" match. The cast to unsigned
// char is needed because tolower is undefined for negative values, which a plain char may hold.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Tags a level file may hold: each has a class in the level factory.
bool HasLevelClass(int type) { return ActorTypeOf(type).fromLevel != nullptr; }

// Types whose menu number the loader attaches.
bool TakesMenu(int type) { return ActorTypeOf(type).menuFromLevel; }

// Types the contact rules make the target while active, which needs a menu.
bool TargetedWithMenu(int type) { return ActorTypeOf(type).contact == ContactKind::Target; }

// The highest menu number each level's set-up names.
int SetupMenuCount(int level) {
    // Slot 0 is a filler so that the level number is the index: level 3 gives 7, and a design with
    // 5 menus is then reported. A number outside 1 to 5 gives 0, which asks for no menus.
    static const int kCounts[] = {0, 3, 4, 7, 5, 6};
    return level >= 1 && level <= 5 ? kCounts[level] : 0;
}

// Screen pixels as left, top, right, bottom. The hero's box may touch these edges, while
// CheckFloors scans the columns 17 to 628.
constexpr RECT kPlayField{17, 55, 629, 463};
// The play field's bottom holds the hero there: the floor under him starts
// one row lower.
constexpr int kLowestFloor = kPlayField.bottom + 1;

// Food is known by its name alone. A new kind of food has to be listed here, or CheckItemsUsed
// reports it unless it is combinable or something requires it.
bool IsFood(const std::string& name) {
    const std::string n = Lower(name);
    return n == "milk" || n == "cake" || n == "hamburger";
}

// A copy of a level-file actor through its own record, so that trying its
// menu changes nothing of the level that is written.
std::unique_ptr<CActor> CopyOf(CActor& actor, int level) {
    // The answer is null when any step fails: opening the scratch file, writing, rewinding,
    // reading the tag, finding a class for it or reading the fields. CheckTexts reports that as a
    // record that does not read back.
    plat::File scratch;
    if (!scratch.OpenScratch()) return nullptr;
    CRecordFile record(scratch);
    if (!actor.Serialize(record, 1, nullptr, nullptr) || !scratch.Seek(0)) return nullptr;
    // The record begins with the type tag. It is read here, ahead of the fields, because the
    // factory needs it to choose the class that then reads the rest.
    uint16_t tag = 0;
    if (!record.ReadU16(tag)) return nullptr;
    std::unique_ptr<CActor> copy = CSaveFactory(level).Create(tag);
    if (copy == nullptr || !copy->Serialize(record, 0, nullptr, nullptr)) return nullptr;
    return copy;
}

// Every entry of the menu the player can reach, as the selection Activate reads.
std::vector<int> ReachableEntries(CActionMenu& menu) {
    std::vector<int> seen;
    // Starts from the menu's own first selection and steps on until a selection comes round again
    // or is negative. Selections running 0, 2, 0 give {0, 2}; a negative first one gives an empty
    // list.
    menu.Reset();
    while (menu.GetSelection() >= 0 &&
           std::find(seen.begin(), seen.end(), menu.GetSelection()) == seen.end()) {
        seen.push_back(menu.GetSelection());
        menu.SelectNext();
    }
    return seen;
}

// Meant for one Run: problems_ and hasExit_ are not cleared, so a second run would list everything
// twice. It keeps references to the level and the catalogue, which must outlive it.
class Checker {
public:
    Checker(const LevelDesign& level, const Catalogue& catalogue) : level_(level), catalogue_(catalogue) {
        for (const std::string& n : InterfacePictureNames()) interface_.insert(Lower(n));
    }

    std::vector<std::string> Run() {
        CheckHead();
        for (std::size_t r = 0; r < level_.rooms.size(); ++r) CheckRoom(static_cast<int>(r));
        // CheckActor sets hasExit_, so this test must come after the loop over the rooms.
        if (!hasExit_) Problem("no teleporter without links: the level has no exit");
        CheckTexts();
        for (std::size_t r = 0; r < level_.rooms.size(); ++r) CheckFloors(static_cast<int>(r));
        CheckItemsUsed();
        CheckRules();
        return problems_;
    }

private:
    void Problem(const std::string& text) { problems_.push_back("level " + std::to_string(level_.number) + ": " + text); }

    // A bad level number is noted here but does not end the run, so CheckOwnRules and CheckRules
    // each test the number again before they use it.
    void CheckHead() {
        if (level_.number < 1 || level_.number > kLevelCount) Problem("level number out of range");
        if (level_.rooms.empty() || level_.rooms.size() > 4) Problem("room count must be 1 to 4");
        // The hero's box is 17 wide and 30 high, so heroX may run from 17 to 612 and heroY from 55
        // to 433. A start at (300, 407) gives {300, 407, 317, 437}, which fits.
        const RECT hero{level_.heroX, level_.heroY, level_.heroX + 17, level_.heroY + 30};
        if (hero.left < kPlayField.left || hero.right > kPlayField.right || hero.top < kPlayField.top ||
            hero.bottom > kPlayField.bottom)
            Problem("hero start outside the play field");
        const int menus = static_cast<int>(level_.menus.size());
        // Only too few menus is a problem; a level may have more than its set-up names.
        if (menus < SetupMenuCount(level_.number))
            Problem("the level's set-up names menu " + std::to_string(SetupMenuCount(level_.number)) +
                    " but the level has " + std::to_string(menus));
        for (int m = 0; m < menus; ++m) {
            if (level_.menus[m].empty()) Problem("menu " + std::to_string(m + 1) + " has no entries");
            for (const auto& [text, state] : level_.menus[m]) {
                if (text.size() > 255) Problem("menu text longer than 255 bytes");
                if (state < MenuItemDisabled || state > MenuItemHighlighted) Problem("menu entry state out of range");
            }
        }
        CheckOwnRules();
    }

    // The rules of the level's own design, problems prefixed like the rest.
    void CheckOwnRules() {
        using Rules = void (*)(const LevelDesign&, Problems&);
        // Indexed by level number, with an empty slot 0. The range test below keeps that null
        // pointer from being called, so it must stay ahead of the call. A further level needs its
        // function here as well as a higher kLevelCount.
        static const Rules kRules[] = {nullptr, CheckLevel1Rules, CheckLevel2Rules, CheckLevel3Rules,
                                       CheckLevel4Rules, CheckLevel5Rules};
        if (level_.number < 1 || level_.number > kLevelCount) return;
        Problems found;
        kRules[level_.number](level_, found);
        for (const std::string& p : found) Problem(p);
    }

    void Name(const std::string& name, bool picture, const std::string& where) {
        // An empty name means no picture or sound and passes. Where one is required, as for a
        // background, a pit or an item, the caller tests for that itself.
        if (name.empty()) return;
        if (name.size() > 255) Problem(where + ": name longer than 255 bytes");
        // Refuses both kinds of slash, two dots in a row anywhere (so "a..b.png" too) and control
        // characters. Without the cast, bytes from 128 up would be negative where char is signed
        // and would count as control characters.
        const bool unsafe = name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
                            name.find("..") != std::string::npos ||
                            std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
        if (unsafe) Problem(where + ": unsafe file name \"" + name + "\"");
        if (picture) {
            if (catalogue_.FindPicture(name) == nullptr) Problem(where + ": picture \"" + name + "\" is not in the pack");
            if (interface_.count(Lower(name)) != 0)
                Problem(where + ": picture \"" + name + "\" is an interface picture's name");
        } else if (catalogue_.FindSound(name) == nullptr) {
            Problem(where + ": sound \"" + name + "\" is not in the pack");
        }
    }

    // Each edge must lie in 0 to 32767, the non-negative range of a signed 16-bit number, and the
    // edges must be in order. A rectangle of no width or height passes; {10, 0, 5, 20} does not.
    bool Fits(const RECT& r) const {
        auto ok = [](int v) { return v >= 0 && v <= 32767; };
        return ok(r.left) && ok(r.top) && ok(r.right) && ok(r.bottom) && r.left <= r.right && r.top <= r.bottom;
    }

    const CActor* Linked(int room, int actor) const { return FileActor(level_, room, actor); }
    // The gen:: is needed: inside the class the plain name finds this member, which hides the free
    // function.
    int SetupTypeAt(int room, int actor) const { return gen::SetupTypeAt(level_, room, actor); }

    void CheckRoom(int r) {
        const LevelRoom& room = level_.rooms[r];
        const std::string where = "room " + std::to_string(r + 1);
        if (room.background.empty()) Problem(where + ": no background");
        Name(room.background, true, where + " background");
        if (room.walls.size() > 65535 || room.actors.size() > 65535) Problem(where + ": too many walls or actors");
        for (const RECT& w : room.walls)
            if (!Fits(w)) Problem(where + ": wall out of range");
        for (std::size_t i = 0; i < room.actors.size(); ++i)
            CheckActor(*room.actors[i], r, where + " actor " + std::to_string(i + 1));
    }

    // The room is 0-based here, as IsGravelPit is given it; the room and actor numbers in the link
    // lists are 1-based.
    void CheckActor(CActor& a, int room, const std::string& where) {
        const int type = a.GetType();
        if (!HasLevelClass(type)) Problem(where + ": type " + std::to_string(type) + " has no class in a level file");
        if (type == TypePit && CSaveFactory::IsGravelPit(level_.number, room, a.GetImageName()))
            Problem(where + ": a plain pit with the gravel pit's picture is read back from a save as the gravel pit");
        if (type == TypePit && a.GetImageName().empty()) Problem(where + ": pit without a picture ends the game when drawn");
        if (!Fits(a.GetRect())) Problem(where + ": rectangle out of range");
        Name(a.GetImageName(), true, where);
        Name(a.GetSoundName(), false, where);
        Name(a.GetSound2Name(), false, where);

        if (CPickupItem* item = CPickupItem::FromActor(&a)) {
            if (item->GetName().empty() || item->GetName().size() > CPickupItem::kMaxNameLength)
                Problem(where + ": item name empty or longer than 63 bytes");
            if (item->GetDescription().size() > CPickupItem::kMaxDescriptionLength)
                Problem(where + ": item description longer than 255 bytes");
            if (item->GetImageName().empty()) Problem(where + ": item without a picture cannot be read");
            if (item->HasCloseUp()) Name(item->GetCloseUpImageName(), true, where + " close-up");
        }
        if ((type == TypeTeleporter || type == TypeTeleportDestination) && a.GetImageName().empty())
            Problem(where + ": teleporter or destination without a picture ends the game when drawn");

        // Everything below concerns menus, texts and links, which only usable actors have. The
        // exit test is below too, so a teleporter has to be a usable actor to count.
        auto* usable = dynamic_cast<CUsableActor*>(&a);
        if (usable == nullptr) return;
        const int menu = usable->GetMenuIndex();
        // Menu numbers are 1-based: with 3 menus, 3 is the last that exists and 4 is missing.
        // Types whose menu the loader does not attach are passed over.
        if (TakesMenu(type) && menu > static_cast<int>(level_.menus.size()))
            Problem(where + ": menu " + std::to_string(menu) + " is missing");
        // A menu number alone is not enough: the type must also be one the loader attaches menus
        // to, or the active target would still be without one.
        if (TargetedWithMenu(type) && usable->IsActive() && (menu < 1 || !TakesMenu(type)))
            Problem(where + ": becomes the target but has no menu");
        if (usable->HasPicture()) Name(usable->GetPictureName(), true, where + " picture");
        if (usable->GetText().size() > 255) Problem(where + ": text longer than 255 bytes");
        for (const std::string* required : usable->GetRequiredItems())
            if (required->size() > CUsableActor::kMaxItemNameLength) Problem(where + ": required item name too long");

        CLinkedList<int32_t>& rooms = usable->GetLinkRooms();
        CLinkedList<int32_t>& actors = usable->GetLinkActors();
        if (rooms.GetCount() != actors.GetCount()) Problem(where + ": link lists differ in length");
        // Stops at the shorter list, so both Get calls stay in range even when the lengths differ,
        // which was reported just above.
        for (int i = 0; i < rooms.GetCount() && i < actors.GetCount(); ++i) {
            const int lr = *rooms.Get(i), la = *actors.Get(i);
            const CActor* target = Linked(lr, la);
            // The set-up's objects are numbered on after the file's actors. In a room with 12
            // actors in the file, a link to 13 is good only if the set-up makes an object there.
            if (target == nullptr && SetupTypeAt(lr, la) != -1) continue;  // made by the set-up
            // Only a teleporter's first link must lead to a destination; its other links need only
            // lead to something that exists.
            if (target == nullptr) {
                Problem(where + ": link to missing actor " + std::to_string(la) + " of room " + std::to_string(lr));
            } else if (type == TypeTeleporter && i == 0 && target->GetType() != TypeTeleportDestination) {
                Problem(where + ": teleporter does not lead to a teleport destination");
            }
        }
        if (type == TypeTeleporter) {
            const RECT p = a.GetRect();
            // The same 17 by 30 box as the hero's in CheckHead. A pad from PadAt is 40 by 39 and
            // passes.
            if (p.right - p.left < 17 || p.bottom - p.top < 30) Problem(where + ": pad too small to hold the hero");
            // A teleporter without links is the way out of the level, as MakeTeleporter builds it
            // for room 0. One in any room is enough.
            if (actors.GetCount() == 0) hasExit_ = true;
        }
    }

    // A menu entry that shows a text shows one: the object's own Activate
    // says which entries do.
    void CheckTexts() {
        for (std::size_t r = 0; r < level_.rooms.size(); ++r) {
            const auto& actors = level_.rooms[r].actors;
            for (std::size_t i = 0; i < actors.size(); ++i) {
                if (dynamic_cast<CUsableActor*>(actors[i].get()) == nullptr) continue;
                std::unique_ptr<CActor> copy = CopyOf(*actors[i], level_.number);
                const std::string where = "room " + std::to_string(r + 1) + " actor " + std::to_string(i + 1);
                if (copy == nullptr) {
                    Problem(where + ": its record does not read back");
                    continue;
                }
                CheckText(*copy, where);
            }
        }
        CSaveFactory factory(level_.number);
        // These objects are not in the rooms' lists, so each is made afresh by the factory and
        // given the text from the set-up's table. A null text leaves the object as the factory
        // made it.
        for (const SetupObject& o : LevelSetupObjects(level_.number)) {
            std::unique_ptr<CActor> made = factory.Create(o.type);
            auto* usable = dynamic_cast<CUsableActor*>(made.get());
            if (usable == nullptr) continue;
            if (o.text != nullptr) {
                usable->SetHasText(1);
                usable->SetText(o.text);
            }
            CheckText(*made, "the set-up's type " + std::to_string(o.type) + " in room " + std::to_string(o.room + 1));
        }
    }

    // The static_cast relies on CheckTexts, which tests for a usable actor before it calls: the
    // file's actor before it is copied, the set-up's object directly.
    void CheckText(CActor& actor, const std::string& where) {
        auto& usable = static_cast<CUsableActor&>(actor);
        const int number = usable.GetMenuIndex();
        // An object without a menu has nothing to try. A number past the last menu is left to
        // CheckActor to report.
        if (number < 1 || number > static_cast<int>(level_.menus.size())) return;
        CActionMenu menu;
        for (const auto& [text, state] : level_.menus[number - 1]) menu.AddItem(text, state);
        usable.SetMenu(&menu);
        for (int entry : ReachableEntries(menu)) {
            // The entry was found by this same walk from the start, so stepping on comes to it
            // again. Without the reset the walk would begin wherever the previous entry left the
            // selection.
            menu.Reset();
            while (menu.GetSelection() != entry) menu.SelectNext();
            // Activate must run first, as its answer decides whether a text is needed at all. The
            // selection also indexes the level's own entries, since they were added to the menu in
            // that order.
            if (usable.Activate() == ActionShowText && (!usable.HasText() || usable.GetText().empty()))
                Problem(where + ": menu entry \"" + level_.menus[number - 1][entry].first +
                        "\" shows a text it does not have");
        }
        // The menu is a local of this method while the actor lives on, so the pointer is taken
        // back before the menu goes.
        usable.SetMenu(nullptr);
    }

    // The picture draws the walls as the floors; the hero must stand on them,
    // and where no wall holds him the play field's bottom does.
    void CheckFloors(int r) {
        const LevelRoom& room = level_.rooms[r];
        const std::string where = "room " + std::to_string(r + 1);
        // A copy, so that wall blocks and pits can join the room's walls without changing the
        // level. Pits count as floor here: a gap in the walls that a pit's rectangle fills is not
        // reported.
        std::vector<RECT> floors = room.walls;
        for (const auto& a : room.actors)
            if (a->GetType() == TypeWall || a->GetType() == TypePit) floors.push_back(a->GetRect());
        // A top at 464 still passes and 465 is reported. Floors wholly to the left or right of the
        // play field do not matter.
        for (const RECT& w : floors) {
            if (w.top > kLowestFloor && w.left < kPlayField.right && w.right > kPlayField.left)
                Problem(where + ": the floor drawn at y " + std::to_string(w.top) + " lies below where the hero stands (" +
                        std::to_string(kLowestFloor) + ")");
        }
        // Looks at each column for a floor that covers row 464. The floor {0, 438, 640, 479} holds
        // them all. Right edges are exclusive, so two walls that meet at x 191 leave no hole. Only
        // the first open column is reported.
        for (int x = kPlayField.left; x < kPlayField.right; ++x) {
            const bool held = std::any_of(floors.begin(), floors.end(), [x](const RECT& w) {
                return w.left <= x && x < w.right && w.top <= kLowestFloor && w.bottom > kLowestFloor;
            });
            if (!held) {
                Problem(where + ": no floor drawn under the play field's bottom at x " + std::to_string(x));
                break;
            }
        }
    }

    // Every item the player can take is needed somewhere, or is food.
    void CheckItemsUsed() {
        // Filled from all rooms and the set-up before any item is judged, because an item found in
        // one room may be needed in another.
        std::set<std::string> needed;
        for (const LevelRoom& room : level_.rooms)
            for (const auto& a : room.actors)
                if (auto* usable = dynamic_cast<CUsableActor*>(a.get()))
                    for (const std::string* item : usable->GetRequiredItems()) needed.insert(Lower(*item));
        for (const SetupObject& o : LevelSetupObjects(level_.number))
            for (const std::string& item : o.requiredItems) needed.insert(Lower(item));
        for (std::size_t r = 0; r < level_.rooms.size(); ++r)
            for (std::size_t i = 0; i < level_.rooms[r].actors.size(); ++i) {
                const CPickupItem* item = CPickupItem::FromActor(level_.rooms[r].actors[i].get());
                // Combinable items are let through like food, without a look at whether anything
                // requires them.
                if (item == nullptr || IsFood(item->GetName()) || item->IsCombinable()) continue;
                if (needed.count(Lower(item->GetName())) == 0)
                    Problem("room " + std::to_string(r + 1) + " actor " + std::to_string(i + 1) + ": item \"" +
                            item->GetName() + "\" is neither food nor needed anywhere");
            }
    }

    // The fairness rules.
    void CheckRules() {
        if (level_.number < 1 || level_.number > kLevelCount) return;
        for (LevelRule rule : kLevelRules)
            for (const std::string& p : CheckLevelRule(level_, catalogue_, rule)) Problem(p);
    }

    const LevelDesign& level_;
    const Catalogue& catalogue_;
    // Held in lower case, so Name must lower a name before looking it up.
    std::set<std::string> interface_;
    std::vector<std::string> problems_;
    bool hasExit_ = false;
};

}  // namespace

std::vector<std::string> InterfacePictureNames() {
    // Filled by the same functions that add the pictures to a catalogue, so the names follow the
    // art and no second list has to be kept.
    Catalogue c;
    AddInterfacePictures(c);
    AddHeroPictures(c);
    std::vector<std::string> names;
    for (const PictureEntry& e : c.Pictures()) names.push_back(e.name);
    return names;
}

std::vector<std::string> CheckLevel(const LevelDesign& level, const Catalogue& catalogue) {
    return Checker(level, catalogue).Run();
}

}  // namespace gen
