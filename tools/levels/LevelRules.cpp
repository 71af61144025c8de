#include "tools/levels/LevelRules.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "actors/UsableActor.h"
#include "objects/PickupItem.h"
#include "platform/Font.h"
#include "platform/Surface16.h"
#include "tools/levels/LevelArt.h"
#include "tools/levels/LevelParts.h"
#include "world/ActorTable.h"
#include "world/LevelSetup.h"

namespace gen {
namespace {

using Lines = std::vector<std::string>;

std::string Where(int room, int actor) {
    return "room " + std::to_string(room) + " actor " + std::to_string(actor);
}

// What can cost the hero energy.
bool IsHazardType(int type) {
    switch (type) {
        case TypeHazardActor: case TypeMovingHazard: case TypeMine: case TypeCannon: case TypePiston:
        case TypeDripHazard: case TypeRollingHazard: case TypeBouncingHazard: case TypeAnimatedHazard:
        case TypeHangingHazard: case TypeFireActor: case TypeGasCloud: case TypeSwitchCube:
        case TypePatrolCreature: case TypePit:
            return true;
        default:
            return false;
    }
}

// Not drawn by the room's loop: the background shows them.
bool DrawnByBackground(int type) {
    const UpdateRole role = ActorTypeOf(type).update;
    return role == UpdateRole::NotDrawn || role == UpdateRole::TeleportOnly;
}

// A picture as the screen shows it, with its transparent pixels known.
class Drawing {
public:
    Drawing(const PictureEntry& entry, CellLayout cells) : entry_(entry), cells_(cells), canvas_(RenderPicture(entry)) {}

    bool Opaque(int x, int y) const {
        const uint16_t c = plat::Rgb565FromArgb(canvas_.Get(x, y));
        const uint16_t white = plat::Rgb565FromArgb(kKey);
        const uint16_t corner = plat::Rgb565FromArgb(canvas_.Get(0, 0));
        switch (entry_.key) {
            case KeyUse::None: return true;
            case KeyUse::White: return c != white;
            case KeyUse::TopLeft: return c != corner;
            case KeyUse::WhiteAndTopLeft: return c != white && c != corner;
        }
        return true;
    }
    int CellCount() const {
        return cells_.columns > 0 ? cells_.columns * std::max(1, cells_.rows) : 1;
    }
    RECT Cell(int k) const {
        if (cells_.columns <= 0) return RECT{0, 0, entry_.width, entry_.height};
        const int x = (k % cells_.columns) * cells_.width;
        const int y = (k / cells_.columns) * cells_.height;
        return RECT{x, y, x + cells_.width, y + cells_.height};
    }
    // Whether the destination pixel (x, y) of the cell stretched into dest
    // is drawn, sampled as the blitter samples.
    bool DrawnAt(int k, const RECT& dest, int x, int y) const {
        const RECT cell = Cell(k);
        const int w = dest.right - dest.left, h = dest.bottom - dest.top;
        if (w <= 0 || h <= 0 || x < dest.left || x >= dest.right || y < dest.top || y >= dest.bottom) return false;
        const int sx = cell.left + (x - dest.left) * (cell.right - cell.left) / w;
        const int sy = cell.top + (y - dest.top) * (cell.bottom - cell.top) / h;
        return Opaque(sx, sy);
    }

private:
    const PictureEntry& entry_;
    CellLayout cells_;
    Canvas canvas_;
};

// The room's picture and the same room bare (its sky, hills, beam and
// walls): where they differ the room's own drawing shows.
struct RoomPictures {
    std::unique_ptr<Canvas> drawn;
    std::unique_ptr<Canvas> bare;
    // Screen pixel (x, y) of the background is the room's own drawing.
    bool Shows(int x, int y) const {
        if (drawn == nullptr || x < 0 || x >= kBackgroundWidth || y < kBackgroundTop ||
            y >= kBackgroundTop + kBackgroundHeight)
            return false;
        return plat::Rgb565FromArgb(drawn->Get(x, y - kBackgroundTop)) !=
               plat::Rgb565FromArgb(bare->Get(x, y - kBackgroundTop));
    }
};

class Rules {
public:
    Rules(const LevelDesign& level, const Catalogue& catalogue) : level_(level), catalogue_(catalogue) {}

    Lines Run(LevelRule rule) {
        switch (rule) {
            case LevelRule::NoSoftLock: NoSoftLock(); break;
            case LevelRule::SaveBeforeHardStretch: SaveBeforeHardStretch(); break;
            case LevelRule::HazardWhereDrawn: HazardWhereDrawn(); break;
            case LevelRule::UsableDrawn: UsableDrawn(); break;
            case LevelRule::TextInBox: TextInBox(); break;
            case LevelRule::MoversCarry: MoversBoardFlush(); break;
            case LevelRule::JumpMargin:
            case LevelRule::LaddersClimbed: break;  // run on the game
        }
        for (std::string& p : problems_) p = std::string(RuleName(rule)) + ": " + p;
        return problems_;
    }

private:
    int Rooms() const { return static_cast<int>(level_.rooms.size()); }
    const std::vector<std::unique_ptr<CActor>>& Actors(int room) const { return level_.rooms[room - 1].actors; }

    // 1-based rooms reached by a teleporter from each room.
    std::map<int, std::set<int>> Ways() const {
        std::map<int, std::set<int>> ways;
        for (const Way& w : AllWays()) ways[w.pad.room].insert(w.to);
        return ways;
    }
    // The rooms reachable from a room, itself included; the first way into
    // each in parents.
    std::set<int> Reach(int from, const std::map<int, std::set<int>>& ways, std::map<int, int>* parents = nullptr) const {
        std::set<int> seen{from};
        std::vector<int> queue{from};
        for (std::size_t i = 0; i < queue.size(); ++i) {
            auto it = ways.find(queue[i]);
            if (it == ways.end()) continue;
            for (int next : it->second)
                if (next >= 1 && next <= Rooms() && seen.insert(next).second) {
                    queue.push_back(next);
                    if (parents != nullptr) (*parents)[next] = queue[i];
                }
        }
        return seen;
    }

    // What the player must do in a room: use an object that takes items or
    // fires links, take an item needed elsewhere, solve a set-up's puzzle.
    std::vector<ActorRef> Steps() const {
        std::set<std::string> needed;
        for (int r = 1; r <= Rooms(); ++r)
            for (const auto& a : Actors(r))
                if (auto* u = dynamic_cast<CUsableActor*>(a.get()))
                    for (const std::string* item : u->GetRequiredItems()) needed.insert(Lower(*item));
        for (const SetupObject& o : LevelSetupObjects(level_.number))
            for (const std::string& item : o.requiredItems) needed.insert(Lower(item));
        std::vector<ActorRef> steps;
        for (int r = 1; r <= Rooms(); ++r) {
            const auto& actors = Actors(r);
            for (std::size_t i = 0; i < actors.size(); ++i) {
                CActor* a = actors[i].get();
                const CPickupItem* item = CPickupItem::FromActor(a);
                auto* u = dynamic_cast<CUsableActor*>(a);
                const bool step = (item != nullptr && needed.count(Lower(item->GetName())) != 0) ||
                                  (u != nullptr && a->GetType() != TypeTeleporter &&
                                   (u->GetRequiredItems().GetCount() > 0 || u->GetLinkRooms().GetCount() > 0)) ||
                                  a->GetType() == TypeCloseUpPuzzle;
                if (step) steps.push_back(ActorRef{r, static_cast<int>(i) + 1});
            }
        }
        std::map<int, int> numbers;
        for (const SetupObject& o : LevelSetupObjects(level_.number)) {
            const int r = o.room + 1;
            if (r < 1 || r > Rooms()) continue;
            int& n = numbers[r];
            if (n == 0) n = static_cast<int>(Actors(r).size());
            ++n;
            if (!IsHazardType(o.type) && o.type != TypeTriggerCounter && o.type != TypeSavePoint)
                steps.push_back(ActorRef{r, n});
        }
        return steps;
    }

    static std::string Lower(std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    static bool IsDoor(int type) {
        return type == TypeSlidingDoor || type == TypeSwingGate || type == TypeLockedDoor || type == TypeDynamiteDoor;
    }

    // Where the hero comes into a room: its arrivals, and in room 1 the start.
    std::vector<int> ArrivalsX(int room) const {
        std::vector<int> xs;
        if (room == 1) xs.push_back(level_.heroX);
        for (const auto& a : Actors(room))
            if (a->GetType() == TypeTeleportDestination) xs.push_back(a->GetRect().left);
        return xs;
    }

    // The doors that stand between every arrival of the pad's room and the
    // pad, by number in the room.
    std::vector<int> DoorsBefore(int room, const CActor& pad) const {
        const RECT p = pad.GetRect();
        std::vector<int> doors;
        const auto& actors = Actors(room);
        const std::vector<int> arrivals = ArrivalsX(room);
        for (std::size_t i = 0; i < actors.size(); ++i) {
            const RECT d = actors[i]->GetRect();
            if (!IsDoor(actors[i]->GetType()) || d.top >= p.bottom || d.bottom <= p.top) continue;
            const bool bars = !arrivals.empty() && std::all_of(arrivals.begin(), arrivals.end(), [&](int x) {
                return (x < d.left && p.left >= d.right - 1) || (x >= d.right && p.right <= d.left + 1);
            });
            if (bars) doors.push_back(static_cast<int>(i) + 1);
        }
        return doors;
    }

    // The level file's objects whose links open the door.
    std::vector<ActorRef> Openers(ActorRef door) const {
        std::vector<ActorRef> openers;
        for (int r = 1; r <= Rooms(); ++r) {
            const auto& actors = Actors(r);
            for (std::size_t i = 0; i < actors.size(); ++i) {
                auto* u = dynamic_cast<CUsableActor*>(actors[i].get());
                if (u == nullptr) continue;
                for (int k = 0; k < u->GetLinkRooms().GetCount() && k < u->GetLinkActors().GetCount(); ++k)
                    if (*u->GetLinkRooms().Get(k) == door.room && *u->GetLinkActors().Get(k) == door.actor)
                        openers.push_back(ActorRef{r, static_cast<int>(i) + 1});
            }
        }
        return openers;
    }

    // A pad's way on, and what must be done before it can be walked to.
    struct Way {
        ActorRef pad;
        int to = 0;
        std::vector<ActorRef> openers;  // any one opens it; empty: open
    };
    std::vector<Way> AllWays() const {
        std::vector<Way> ways;
        for (int r = 1; r <= Rooms(); ++r) {
            const auto& actors = Actors(r);
            for (std::size_t i = 0; i < actors.size(); ++i) {
                if (actors[i]->GetType() != TypeTeleporter) continue;
                auto& pad = static_cast<CUsableActor&>(*actors[i]);
                if (pad.GetLinkRooms().GetCount() == 0) continue;
                Way w{ActorRef{r, static_cast<int>(i) + 1}, *pad.GetLinkRooms().Get(0), {}};
                for (int door : DoorsBefore(r, pad))
                    for (const ActorRef& o : Openers(ActorRef{r, door})) w.openers.push_back(o);
                ways.push_back(w);
            }
        }
        return ways;
    }

    // An opener can be used from the rooms reached when its own room is one
    // of them and every item it takes can be had in one of them.
    bool Usable(const ActorRef& opener, const std::set<int>& rooms) const {
        if (rooms.count(opener.room) == 0) return false;
        auto* u = dynamic_cast<CUsableActor*>(Actors(opener.room)[opener.actor - 1].get());
        for (const std::string* item : u->GetRequiredItems())
            if (!Within(*item, rooms)) return false;
        return true;
    }

    // An item can be had in the rooms: it lies in view there, or hidden where
    // something there brings it out, or a set-up puzzle there hands it over
    // once solved and its own items can be had.
    bool Within(const std::string& item, const std::set<int>& rooms) const {
        for (int r : rooms) {
            const auto& actors = Actors(r);
            for (std::size_t i = 0; i < actors.size(); ++i) {
                const CPickupItem* p = CPickupItem::FromActor(actors[i].get());
                if (p == nullptr || Lower(p->GetName()) != Lower(item)) continue;
                if (!actors[i]->IsHidden() || BroughtOut(ActorRef{r, static_cast<int>(i) + 1}, rooms)) return true;
            }
        }
        for (const SetupObject& o : LevelSetupObjects(level_.number)) {
            if (o.reward == nullptr || Lower(o.reward) != Lower(item) || rooms.count(o.room + 1) == 0) continue;
            if (std::all_of(o.requiredItems.begin(), o.requiredItems.end(), [&](const std::string& own) {
                    return Lower(own) != Lower(item) && Within(own, rooms);
                }))
                return true;
        }
        return false;
    }

    // A hidden item comes out by a link to it, an item giver or a set-up's
    // puzzle that fires links in the rooms reached (a puzzle that hands over
    // a reward gives only that, above).
    bool BroughtOut(const ActorRef& item, const std::set<int>& rooms) const {
        for (int r : rooms)
            for (const auto& a : Actors(r)) {
                if (a->GetType() == TypeItemGiver) return true;
                auto* u = dynamic_cast<CUsableActor*>(a.get());
                if (u == nullptr) continue;
                for (int k = 0; k < u->GetLinkRooms().GetCount() && k < u->GetLinkActors().GetCount(); ++k)
                    if (*u->GetLinkRooms().Get(k) == item.room && *u->GetLinkActors().Get(k) == item.actor) return true;
            }
        for (const SetupObject& o : LevelSetupObjects(level_.number))
            if (rooms.count(o.room + 1) != 0 &&
                ((o.type == TypeCloseUpPuzzle && o.reward == nullptr) || o.type == TypeItemGiver))
                return true;
        return false;
    }

    // The rooms the hero can still get to from a room, having done nothing.
    std::set<int> ReachWithNothingDone(int from, const std::vector<Way>& ways) const {
        std::set<int> rooms{from};
        for (bool grew = true; grew;) {
            grew = false;
            for (const Way& w : ways) {
                if (rooms.count(w.pad.room) == 0 || rooms.count(w.to) != 0 || w.to < 1 || w.to > Rooms()) continue;
                const bool open = w.openers.empty() || std::any_of(w.openers.begin(), w.openers.end(),
                                                                   [&](const ActorRef& o) { return Usable(o, rooms); });
                if (open) grew = rooms.insert(w.to).second || grew;
            }
        }
        return rooms;
    }

    // Using the opener does the step: it is the step, or it takes the item
    // the step is the taking of.
    bool Covers(const ActorRef& opener, const ActorRef& step) const {
        if (opener.room == step.room && opener.actor == step.actor) return true;
        const auto& actors = Actors(step.room);
        if (step.actor < 1 || step.actor > static_cast<int>(actors.size())) return false;  // the set-up's
        const CPickupItem* item = CPickupItem::FromActor(actors[step.actor - 1].get());
        auto* u = dynamic_cast<CUsableActor*>(Actors(opener.room)[opener.actor - 1].get());
        if (item == nullptr || u == nullptr) return false;
        for (const std::string* needed : u->GetRequiredItems())
            if (Lower(*needed) == Lower(item->GetName())) return true;
        return false;
    }

    // From every room the road enters, every step left undone stays within
    // reach, unless each way into the room is shut until that step is done.
    void NoSoftLock() {
        const std::vector<Way> ways = AllWays();
        const std::vector<ActorRef> steps = Steps();
        const std::set<int> entered = Reach(1, Ways());
        for (int room : entered) {
            const std::set<int> reach = ReachWithNothingDone(room, ways);
            for (const ActorRef& s : steps) {
                if (reach.count(s.room) != 0 || entered.count(s.room) == 0) continue;
                bool shut = true;
                for (const Way& w : ways) {
                    if (w.to != room || w.pad.room == room) continue;
                    shut &= std::any_of(w.openers.begin(), w.openers.end(),
                                        [&](const ActorRef& o) { return Covers(o, s); });
                }
                if (!shut)
                    problems_.push_back("in room " + std::to_string(room) + " with nothing done, " + Where(s.room, s.actor) +
                                        " is out of reach for good, and the way into room " + std::to_string(room) +
                                        " does not wait for it");
            }
        }
    }

    void SaveBeforeHardStretch() {
        std::map<int, int> parents;
        const std::set<int> reached = Reach(1, Ways(), &parents);
        std::set<int> saves, hard;
        for (int r = 1; r <= Rooms(); ++r)
            for (const auto& a : Actors(r)) {
                if (a->GetType() == TypeSavePoint) saves.insert(r);
                if (IsHazardType(a->GetType()) || a->IsHazard()) hard.insert(r);
            }
        for (const SetupObject& o : LevelSetupObjects(level_.number)) {
            if (o.type == TypeSavePoint) saves.insert(o.room + 1);
            if (IsHazardType(o.type)) hard.insert(o.room + 1);
        }
        for (int r : reached) {
            if (hard.count(r) == 0 || saves.count(r) != 0) continue;
            auto p = parents.find(r);
            if (p != parents.end() && saves.count(p->second) != 0) continue;
            problems_.push_back("room " + std::to_string(r) + " can cost energy, but no save point stands in it" +
                                (p != parents.end() ? " or in room " + std::to_string(p->second) + " before it" : ""));
        }
    }

    RoomPictures Pictures(int room) {
        RoomPictures p;
        const LevelRoom& r = level_.rooms[room - 1];
        const PictureEntry* drawn = catalogue_.FindPicture(r.background);
        if (drawn == nullptr) return p;
        LevelRoom bare;
        bare.background = r.background;
        bare.theme = r.theme;
        bare.walls = r.walls;
        p.drawn = std::make_unique<Canvas>(RenderPicture(*drawn));
        p.bare = std::make_unique<Canvas>(RenderPicture(RoomBackground(bare)));
        return p;
    }

    // The picture as the actor's class draws it into its rectangle: the
    // cells its picture is laid out in, or the hanging hazard's body, whose
    // three swing cells of 26 share its picture with the thread.
    const Drawing* DrawingOf(const std::string& name, int type = -1) {
        const std::string key = name + "#" + std::to_string(type);
        auto it = drawings_.find(key);
        if (it != drawings_.end()) return it->second.get();
        const PictureEntry* entry = catalogue_.FindPicture(name);
        auto& slot = drawings_[key];
        if (entry != nullptr)
            slot = std::make_unique<Drawing>(*entry, type == TypeHangingHazard ? CellLayout{26, 26, 3, 1} : entry->cells);
        return slot.get();
    }

    // The box of the pixels the actor's own drawing covers in its rectangle:
    // its picture's cells stretched there, or for what the background shows,
    // the room's own drawing there.
    RECT DrawnBox(const CActor& a, const RoomPictures& room, int* count) {
        const RECT r = a.GetRect();
        RECT box{r.right, r.bottom, r.left, r.top};
        *count = 0;
        const Drawing* d = DrawnByBackground(a.GetType()) ? nullptr : DrawingOf(a.GetImageName(), a.GetType());
        // An item's picture keeps its shape inside the rectangle.
        const PictureEntry* picture = catalogue_.FindPicture(a.GetImageName());
        const RECT into = a.GetType() == TypePickupItem && picture != nullptr
                              ? CPickupItem::FitRect(r, picture->width, picture->height)
                              : r;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                bool shown = false;
                if (d != nullptr) {
                    for (int k = 0; k < d->CellCount() && !shown; ++k) shown = d->DrawnAt(k, into, x, y);
                } else {
                    shown = room.Shows(x, y);
                }
                if (!shown) continue;
                ++*count;
                box.left = std::min(box.left, static_cast<decltype(box.left)>(x));
                box.top = std::min(box.top, static_cast<decltype(box.left)>(y));
                box.right = std::max(box.right, static_cast<decltype(box.left)>(x + 1));
                box.bottom = std::max(box.bottom, static_cast<decltype(box.left)>(y + 1));
            }
        return box;
    }

    void HazardWhereDrawn() {
        constexpr int kSlack = 2;
        for (int r = 1; r <= Rooms(); ++r) {
            const auto& actors = Actors(r);
            RoomPictures room;
            for (std::size_t i = 0; i < actors.size(); ++i) {
                const CActor& a = *actors[i];
                if (!a.IsHazard() || a.GetType() == TypePit) continue;
                if (room.drawn == nullptr) room = Pictures(r);
                int count = 0;
                const RECT b = DrawnBox(a, room, &count);
                const RECT h = a.GetRect();
                if (count == 0 || b.left - h.left > kSlack || h.right - b.right > kSlack || b.top - h.top > kSlack ||
                    h.bottom - b.bottom > kSlack)
                    problems_.push_back(Where(r, static_cast<int>(i) + 1) + " hurts at (" + std::to_string(h.left) + "," +
                                        std::to_string(h.top) + ")-(" + std::to_string(h.right) + "," +
                                        std::to_string(h.bottom) + ") but is drawn only at (" + std::to_string(b.left) +
                                        "," + std::to_string(b.top) + ")-(" + std::to_string(b.right) + "," +
                                        std::to_string(b.bottom) + ")");
            }
        }
        HeroFillsHisBox();
    }

    // Every cell of the hero's sheet, drawn into his 17 x 30 box, reaches the
    // box's first and last column.
    void HeroFillsHisBox() {
        const Drawing* hero = DrawingOf("mopsel.png");
        if (hero == nullptr) return;  // a level checked without the hero's pictures
        const RECT box{0, 0, 17, 30};
        for (int k = 0; k < hero->CellCount(); ++k) {
            bool left = false, right = false;
            for (int y = 0; y < 30; ++y) {
                left |= hero->DrawnAt(k, box, 0, y);
                right |= hero->DrawnAt(k, box, 16, y);
            }
            if (!left || !right)
                problems_.push_back("the hero's cell " + std::to_string(k) + " leaves his box's " +
                                    (left ? "right" : "left") + " edge undrawn");
        }
    }

    void UsableDrawn() {
        for (int r = 1; r <= Rooms(); ++r) {
            const auto& actors = Actors(r);
            RoomPictures room;
            for (std::size_t i = 0; i < actors.size(); ++i) {
                const CActor& a = *actors[i];
                if (!MustBeSeen(a)) continue;
                if (room.drawn == nullptr) room = Pictures(r);
                int count = 0;
                DrawnBox(a, room, &count);
                const RECT h = a.GetRect();
                const int area = (h.right - h.left) * (h.bottom - h.top);
                if (count * 10 < area || count == 0)
                    problems_.push_back(Where(r, static_cast<int>(i) + 1) + " (type " + std::to_string(a.GetType()) +
                                        ") shows its own drawing on " + std::to_string(count) + " of its " +
                                        std::to_string(area) + " pixels");
            }
        }
    }

    // The box the text box, the banner and the inventory draw their texts
    // in, and room texts' own boxes.
    void TextInBox() {
        const std::unique_ptr<plat::Font> font = plat::Font::CreateDefault();
        auto fits = [&](const std::string& text, int x, int y, const RECT& box, int spread) {
            bool inside = true;
            font->Render(text, x, y, [&](int px, int py) {
                if (px - spread < box.left || px + spread >= box.right || py - spread < box.top ||
                    py + spread >= box.bottom)
                    inside = false;
            });
            return inside;
        };
        constexpr RECT kScreen{0, kBackgroundTop, 640, 480};
        for (int r = 1; r <= Rooms(); ++r)
            for (const RoomText& t : level_.rooms[r - 1].texts) {
                RECT box{std::max(t.box.left, kScreen.left), std::max(t.box.top, kScreen.top),
                         std::min(t.box.right, kScreen.right), std::min(t.box.bottom, kScreen.bottom)};
                for (const TextLine& line : LayOut(t))
                    if (!fits(line.text, line.x, line.y, box, t.outline != 0 ? 1 : 0)) {
                        problems_.push_back("room " + std::to_string(r) + ": \"" + t.text + "\" runs out of its box");
                        break;
                    }
            }
        // The text box: one line centred on the panel.
        constexpr RECT kPanel{50, 190, 590, 290};
        for (const std::string& text : ShownTexts())
            if (!fits(text, (640 - font->Extent(text).cx) / 2, 230, kPanel, 0))
                problems_.push_back("\"" + text + "\" is wider than the text box");
        const PictureEntry* banner = catalogue_.FindPicture("itempicked_back.jpg");
        for (int r = 1; r <= Rooms(); ++r)
            for (const auto& a : Actors(r)) {
                const CPickupItem* item = CPickupItem::FromActor(a.get());
                if (item == nullptr) continue;
                if (banner != nullptr) {
                    const int left = (640 - banner->width) / 2;
                    const RECT box{left, 40, left + banner->width, 40 + banner->height};
                    if (!fits(item->GetName(), (640 - font->Extent(item->GetName()).cx) / 2, 47, box, 0))
                        problems_.push_back("the banner cannot hold \"" + item->GetName() + "\"");
                }
                constexpr RECT kDescription{100, 388, 430, 416};
                if (!fits(item->GetDescription(), 110, 395, kDescription, 0))
                    problems_.push_back("the inventory's line cannot hold \"" + item->GetDescription() + "\"");
            }
    }

    // The texts of every usable object, of the level file and of the set-up.
    Lines ShownTexts() const {
        Lines texts;
        for (int r = 1; r <= Rooms(); ++r)
            for (const auto& a : Actors(r))
                if (auto* u = dynamic_cast<CUsableActor*>(a.get()))
                    if (u->HasText() && !u->GetText().empty()) texts.push_back(u->GetText());
        for (const SetupObject& o : LevelSetupObjects(level_.number))
            if (o.text != nullptr) texts.push_back(o.text);
        return texts;
    }

    // Every mover that carries the hero is on the road's list, and at the
    // end where he boards its top is flush with his floor, or at most the
    // 2-pixel step he walks up.
    void MoversBoardFlush() {
        for (int r = 1; r <= Rooms(); ++r) {
            const auto& actors = Actors(r);
            for (std::size_t i = 0; i < actors.size(); ++i) {
                if (!Carries(*actors[i])) continue;
                const int n = static_cast<int>(i) + 1;
                const bool listed = std::any_of(level_.road.movers.begin(), level_.road.movers.end(),
                                                [&](const RoadMover& m) { return m.mover.room == r && m.mover.actor == n; });
                if (!listed) problems_.push_back(Where(r, n) + " carries the hero, but the road does not say where he boards it");
            }
        }
        for (const RoadMover& m : level_.road.movers) {
            const CActor* a = FileActor(level_, m.mover.room, m.mover.actor);
            const std::string where = Where(m.mover.room, m.mover.actor);
            if (a == nullptr || !Carries(*a)) {
                problems_.push_back(where + " is on the road's list of movers but is none");
                continue;
            }
            const RECT r = a->GetRect();
            int top = r.top;
            if (a->GetMoveAxis() != AxisHorizontal) top = m.boardAtMax ? a->GetMoveMax() - (r.bottom - r.top) : a->GetMoveMin();
            if (top > m.boardFloorTop || top < m.boardFloorTop - 2)
                problems_.push_back(where + " stands with its top at " + std::to_string(top) +
                                    " at the end where he boards from the floor at " + std::to_string(m.boardFloorTop));
        }
    }

    const LevelDesign& level_;
    const Catalogue& catalogue_;
    std::map<std::string, std::unique_ptr<Drawing>> drawings_;
    Lines problems_;
};

}  // namespace

bool MustBeSeen(const CActor& a) {
    const int type = a.GetType();
    if (a.IsHidden()) return false;
    if (type == TypePickupItem || type == TypeLadderZone || type == TypeRope || type == TypeTeleporter ||
        type == TypeLever || type == TypeCloseUpPuzzle)
        return true;
    auto* u = dynamic_cast<const CUsableActor*>(&a);
    return u != nullptr && u->IsActive() && u->GetMenuIndex() > 0;
}

bool Carries(const CActor& a) {
    return (a.GetType() == TypeMovingBlock && a.GetMoveAxis() != AxisNone) || a.GetType() == TypeSlidingPlatform;
}

const char* RuleName(LevelRule rule) {
    switch (rule) {
        case LevelRule::NoSoftLock: return "no soft lock";
        case LevelRule::SaveBeforeHardStretch: return "save before hard stretch";
        case LevelRule::HazardWhereDrawn: return "hazard where drawn";
        case LevelRule::UsableDrawn: return "usable drawn";
        case LevelRule::TextInBox: return "text in box";
        case LevelRule::MoversCarry: return "movers carry";
        case LevelRule::JumpMargin: return "jump margin";
        case LevelRule::LaddersClimbed: return "ladders climbed";
    }
    return "?";
}

std::vector<std::string> CheckLevelRule(const LevelDesign& level, const Catalogue& catalogue, LevelRule rule) {
    return Rules(level, catalogue).Run(rule);
}

}  // namespace gen
