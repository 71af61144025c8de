/*
 * Tests the generated levels at three stages: as designs built in memory, as judged by
 * gen::CheckLevel, and as files that are written out and loaded by a running game. The checker
 * tests take a good level, spoil it in one point and look for a given phrase among the problems
 * returned, so they depend on the wording of those messages. Many spoilers reach an object by its
 * position in a room, so reordering a level's actors means changing the indexes here. C++ indexes
 * count from 0, while links, menu numbers and messages count from 1: actors[11] is the 12th actor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "E2eSupport.h"
#include "actors/UsableActor.h"
#include "objects/PickupItem.h"
#include "objects/Pit.h"
#include "objects/RopeVariant.h"
#include "objects/SlidingDoor.h"
#include "objects/Teleporter.h"
#include "support/ScratchDir.h"
#include "tools/levels/Level2.h"
#include "tools/levels/Level3.h"
#include "tools/levels/LevelArt.h"
#include "tools/levels/LevelChecker.h"
#include "tools/levels/LevelFiles.h"
#include "tools/levels/LevelParts.h"

namespace {

using e2e::GameCatalogue;

// True when at least one problem contains the phrase. A spoiled level may break several rules at
// once, so the tests ask for the expected message anywhere in the list and not for an exact list.
bool Mentions(const std::vector<std::string>& problems, const std::string& what) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(what) != std::string::npos; });
}

TEST(Levels, EveryLevelPassesTheChecker) {
    for (int n = 1; n <= gen::kLevelCount; ++n) {
        const gen::LevelDesign level = gen::BuildLevel(n);
        EXPECT_EQ(level.number, n);
        EXPECT_GE(level.rooms.size(), 2u);
        // GoogleTest evaluates the streamed text only when the check fails, so front() is not
        // called on an empty list here.
        const std::vector<std::string> problems = gen::CheckLevel(level, GameCatalogue());
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

// Each level has what the road through it uses: walls, ladders, ropes, food,
// carried items, a teleport between rooms and an exit.
TEST(Levels, EveryLevelHoldsTheObjectsOfItsRoad) {
    for (int n = 1; n <= gen::kLevelCount; ++n) {
        const gen::LevelDesign level = gen::BuildLevel(n);
        // Totals for the whole level, not for a single room; a ladder in one room and a rope in
        // another satisfy the checks below.
        int ladders = 0, ropes = 0, food = 0, items = 0, teleports = 0, exits = 0, walls = 0;
        for (const gen::LevelRoom& room : level.rooms) {
            walls += static_cast<int>(room.walls.size());
            for (const auto& a : room.actors) {
                // The comparison adds 1 when true and 0 when false.
                ladders += a->GetType() == TypeLadderZone;
                ropes += a->GetType() == TypeRope;
                // FromActor gives null for an actor that is no pick-up. A pick-up counts as food
                // only under one of these three exact names, and under any other name as a carried
                // item.
                if (CPickupItem* item = CPickupItem::FromActor(a.get())) {
                    const std::string& name = item->GetName();
                    (name == "Milk" || name == "Cake" || name == "Hamburger" ? food : items) += 1;
                }
                // A teleporter with at least one linked actor leads to another place; one with no
                // links is the level's exit.
                if (a->GetType() == TypeTeleporter)
                    (static_cast<CTeleporter*>(a.get())->GetLinkActors().GetCount() ? teleports : exits) += 1;
            }
        }
        // An average of two walls a room: a level with three rooms needs six in total, and one of
        // its rooms may hold fewer than two.
        EXPECT_GE(walls, 2 * static_cast<int>(level.rooms.size())) << n;
        EXPECT_GE(ladders, 1) << n;
        EXPECT_GE(ropes, 1) << n;
        EXPECT_GE(food, 1) << n;
        EXPECT_GE(items, 1) << n;
        EXPECT_GE(teleports, 1) << n;
        // Exactly one, unlike the minimums above: a pad that loses its link would be counted as a
        // second exit and fail here.
        EXPECT_EQ(exits, 1) << n;
    }
}

// The level-1 set-up appends its objects after 20 actors of room 1, and its
// lamp board opens the 12th, a door.
TEST(Levels, Level1FirstRoomKeepsTheSetUpsPositions) {
    const gen::LevelDesign level = gen::BuildLevel(1);
    // Stops the test if the count differs, since the next line indexes the list. Adding or
    // removing an actor in this room shifts the positions that the set-up relies on.
    ASSERT_EQ(level.rooms[0].actors.size(), 20u);
    CActor* twelfth = level.rooms[0].actors[11].get();
    EXPECT_EQ(twelfth->GetType(), TypeSlidingDoor);
    EXPECT_GE(level.menus.size(), 3u);
    // The floor leaves the bridge's gap open down to the pit's bottom, where
    // the play field's bottom holds the hero.
    for (const RECT& w : level.rooms[0].walls) {
        // Strict comparisons on both sides, so a wall that merely ends at the gap's left edge or
        // begins at its right edge does not count as being over it.
        const bool overGap = w.left < gen::kGapRight && w.right > gen::kGapLeft;
        if (overGap) {
            // A wall over the gap must either end above the floor line, as a ledge does, or be the
            // strip starting at y 464 at the pit's bottom.
            EXPECT_TRUE(w.bottom < gen::kFloorTop || w.top == 464) << w.left << "," << w.top;
        }
    }
}

// A level with one room: a sign, a destination and a pad to it, and an exit.
gen::LevelDesign SmallLevel(int number) {
    // The common base for the spoiling cases. It has two rooms with the same layout: index 0 is
    // the sign, 1 the destination, 2 the pad and 3 to 12 the vines. The cases use these indexes,
    // so new objects belong after them.
    gen::LevelDesign level;
    level.number = number;
    level.heroX = 40;
    level.heroY = gen::kHeroOnFloorY;
    // Seven menus, because level 3's set-up names menu 7; a case below cuts them to six to break
    // that rule. Each menu has the entries "Use" and "Read", which the texts of signs and doors
    // are checked against.
    for (int m = 0; m < 7; ++m) level.AddMenu({{"Use", MenuItemEnabled}, {"Read", MenuItemEnabled}});
    for (int r = 0; r < 2; ++r) {
        gen::LevelRoom room;
        // Backgrounds are borrowed from level 1, so they are pictures the catalogue knows and
        // raise no problem of their own. Level 1 must have at least two rooms for this.
        room.background = gen::BuildLevel(1).rooms[r].background;
        room.walls.push_back(RECT{0, 438, 640, 479});
        room.Add(gen::MakeSign(RECT{28, 397, 63, 437}, 1, "Hello"));
        room.Add(gen::MakeDestination(60, 395));
        // The first room's pad links to room 2, actor 2, which is that room's destination. The
        // second room's pad gets 0, 0, which stands for no link and makes it the exit.
        room.Add(gen::MakeTeleporter(RECT{500, 398, 540, 437}, r == 0 ? 2 : 0, r == 0 ? 2 : 0));
        // Filler that brings each room to 13 actors, enough for the rule that level 1's first room
        // holds at least 12. The vines stand 10 pixels apart, the last from x 190 to 196.
        for (int i = 0; i < 10; ++i) room.Add(gen::MakeVine(RECT{100 + 10 * i, 60, 106 + 10 * i, 90}, 0));
        // Moved, since the room owns its actors.
        level.rooms.push_back(std::move(room));
    }
    return level;
}

// A type the level files use without a class of their own here.
class TaggedActor : public CActor {
public:
    // Sets the type tag directly, so a test can present the checker with a tag that has no class,
    // or with a pit's tag on an object that is not a CPit.
    explicit TaggedActor(int code) { type = code; }
    // These actors are only handed to the checker and do not meet the hero, so contact needs no
    // effect.
    void OnContact(CActor*, CFrameTimer*) override {}
};

// A pit with a fixed place, its bottom at y 438 where SmallLevel's floor begins; only the picture
// differs between callers.
std::unique_ptr<CPit> Pit(const std::string& picture) {
    auto pit = std::make_unique<CPit>();
    pit->SetRect(300, 421, 351, 438);
    pit->SetImageName(picture);
    return pit;
}

TEST(LevelChecker, PlainPitsOnLevelFiveAreFineBesideTheGravelPit) {
    gen::LevelDesign level = SmallLevel(5);
    // The second room on purpose: the same pit in the first room of level 5 is a refused case in
    // the table further down.
    level.rooms[1].Add(Pit("hole.png"));  // not the set-up's room
    // The game reads it back as a plain pit; only level 5's own design keeps
    // type-11 records out of its file.
    for (const std::string& p : gen::CheckLevel(level, GameCatalogue()))
        if (p.find("pit") != std::string::npos) {
            // Any complaint that mentions a pit must be the one about type-11 records. The test
            // also passes if there is no such complaint.
            EXPECT_NE(p.find("type-11 record"), std::string::npos) << p;
        }
}

// Every mover the level is made for stands in it; the hall's 32nd actor is
// the door the picture opens.
TEST(Levels, LevelThreeHoldsItsMoversAndTheDoorThePictureOpens) {
    const gen::LevelDesign level = gen::BuildLevel3();
    ASSERT_EQ(level.rooms.size(), 3u);
    // Reading a type that was not counted gives 0, so a missing mover shows up as a failed check
    // with its type number.
    std::map<int, int> count;
    for (const gen::LevelRoom& room : level.rooms)
        for (const auto& a : room.actors) ++count[a->GetType()];
    for (int type : {TypeSlidingPlatform, TypeTimedBlock, TypeSpringboard, TypePushableBlock, TypeMovingBlock,
                     TypeHangingBar, TypeSavePoint, TypeExamineObject, TypeLever})
        EXPECT_GE(count[type], 1) << type;
    EXPECT_GE(count[TypePit], 2);
    // Must come before the next line, which reads index 31, the 32nd actor.
    ASSERT_GE(level.rooms[1].actors.size(), 32u);
    EXPECT_EQ(level.rooms[1].actors[31]->GetType(), TypeSlidingDoor);
}

// Level 3's own rules, each refusing a level spoilt in one point.
TEST(LevelChecker, LevelThreeRules) {
    // The unspoiled level has to pass first; otherwise a problem found below might not come from
    // the spoiling.
    ASSERT_TRUE(gen::CheckLevel(gen::BuildLevel3(), GameCatalogue()).empty());
    // The cast is unchecked, so the room and actor given must name a CUsableActor. Both count from
    // 0: usable(l, 0, 6) is the seventh actor of the first room.
    auto usable = [](gen::LevelDesign& l, int room, int actor) {
        return static_cast<CUsableActor*>(l.rooms[room].actors[actor].get());
    };
    // One broken rule: a label for the failure text, a function that damages a fresh level, and a
    // phrase that the checker's answer must contain.
    struct Case {
        const char* what;
        std::function<void(gen::LevelDesign&)> spoil;
        const char* expected;
    } const cases[] = {
        {"the assembly opens a vine", [](gen::LevelDesign& l) {
             // Replaces the door in place, so the list keeps its length and the link still finds
             // an actor, but one that cannot open. The next case shortens the list to 31, so that
             // the link finds nothing.
             l.rooms[1].actors[31] = gen::MakeVine(RECT{570, 55, 576, 90}, 0); }, "names nothing that opens"},
        {"a hall too short for the assembly's link", [](gen::LevelDesign& l) { l.rooms[1].actors.resize(31); },
         "names nothing that opens"},
        {"a part missing", [](gen::LevelDesign& l) {
             // Renamed and not removed, because removing it would shift the actors after it and
             // could break other links as well.
             CPickupItem::FromActor(l.rooms[2].actors[9].get())->SetName("Puzzle Piece"); },
         "\"Puzzle Part 4\" is nowhere"},
        {"the cabinet's lamp missing", [](gen::LevelDesign& l) {
             CPickupItem::FromActor(l.rooms[0].actors[7].get())->SetName("Torch"); }, "\"Lamp\" is nowhere"},
        {"six menus", [](gen::LevelDesign& l) { l.menus.resize(6); }, "at least seven menus"},
        {"the door's menu entry disabled", [](gen::LevelDesign& l) { l.menus[5][0].second = MenuItemDisabled; },
         "menu 6"},
        {"the clue with other digits", [&usable](gen::LevelDesign& l) {
             // The right number of digits but the wrong ones. The next case has four correct
             // digits with the last one left out, so both the values and the length are covered.
             usable(l, 0, 6)->SetText(std::string(gen::level3::kCodeClue) + "1 2 3 4 5."); }, "digits"},
        {"the clue with four digits", [&usable](gen::LevelDesign& l) {
             usable(l, 0, 6)->SetText(std::string(gen::level3::kCodeClue) + "4 7 2 9."); }, "digits"},
        {"no clue", [&usable](gen::LevelDesign& l) { usable(l, 0, 6)->SetText("Nothing to read."); },
         "no sign shows"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that one case's damage does not carry over into the next.
        gen::LevelDesign level = gen::BuildLevel3();
        c.spoil(level);
        const std::vector<std::string> problems = gen::CheckLevel(level, GameCatalogue());
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.what << ": "
                                                   << (problems.empty() ? "no problem found" : problems.front());
    }
    // Fixes the exact clue text. The spoiled clues above are variations of its five digits, 4 7 2
    // 9 6, and must be changed along with it if the code changes.
    EXPECT_EQ(gen::level3::CodeText(), std::string(gen::level3::kCodeClue) + "4 7 2 9 6.");
}

TEST(LevelChecker, RefusesWhatTheGameWouldChokeOn) {

    // Like the table for level 3, with a level number added: some rules apply to one level only,
    // and SmallLevel takes on that number to bring them into force.
    struct Case {
        const char* what;
        int level;
        std::function<void(gen::LevelDesign&)> spoil;
        const char* expected;
    } const cases[] = {
        {"interface picture as background", 2, [](gen::LevelDesign& l) { l.rooms[0].background = "main_menu.jpg"; },
         "interface picture"},
        {"hero picture on an object", 2, [](gen::LevelDesign& l) {
             l.rooms[0].actors[0]->SetImageName(gen::InterfacePictureNames().back()); }, "interface picture"},
        {"picture not in the pack", 2, [](gen::LevelDesign& l) { l.rooms[1].actors[2]->SetImageName("nope.png"); },
         "not in the pack"},
        {"sound not in the pack", 2, [](gen::LevelDesign& l) { l.rooms[0].actors[2]->SetSoundName("nope.wav"); },
         "not in the pack"},
        {"name leaving its directory", 2, [](gen::LevelDesign& l) { l.rooms[0].background = "../g.pk"; },
         "unsafe file name"},
        {"menu beyond the level's", 2, [](gen::LevelDesign& l) {
             // One past the seven menus that SmallLevel makes. Menu numbers count from 1, and the
             // 0 in the next case means no menu.
             static_cast<CUsableActor*>(l.rooms[0].actors[0].get())->SetMenuIndex(8); }, "menu 8 is missing"},
        {"targeted object without menu", 2, [](gen::LevelDesign& l) {
             static_cast<CUsableActor*>(l.rooms[0].actors[0].get())->SetMenuIndex(0); }, "has no menu"},
        {"link to a missing actor", 2, [](gen::LevelDesign& l) {
             // The room exists but has 13 actors, so it is the actor half of the link that is
             // missing.
             static_cast<CUsableActor*>(l.rooms[1].actors[0].get())->AddLink(2, 99); }, "link to missing actor"},
        {"teleporter to something else", 2, [](gen::LevelDesign& l) {
             auto* pad = static_cast<CTeleporter*>(l.rooms[0].actors[2].get());
             // Each link is a room and an actor held in two parallel lists, so both are emptied
             // together. The new link then stands alone and points at room 2, actor 1, which is
             // the sign and not a destination.
             pad->GetLinkActors().RemoveAll();
             pad->GetLinkRooms().RemoveAll();
             pad->AddLink(2, 1); }, "does not lead to a teleport destination"},
        {"no exit", 2, [](gen::LevelDesign& l) {
             // This pad is the exit because it has no link. Giving it a valid one turns it into an
             // ordinary teleporter and leaves the level without an exit.
             static_cast<CTeleporter*>(l.rooms[1].actors[2].get())->AddLink(2, 2); }, "no exit"},
        {"tag without a class", 2, [](gen::LevelDesign& l) { l.rooms[0].Add(std::make_unique<TaggedActor>(13)); },
         "has no class"},
        {"pit a level-5 save reads as the gravel pit", 5, [](gen::LevelDesign& l) { l.rooms[0].Add(Pit("hole.png")); },
         "read back from a save as the gravel pit"},
        {"pit without a picture", 2, [](gen::LevelDesign& l) { l.rooms[0].Add(std::make_unique<TaggedActor>(TypePit)); },
         "pit without a picture"},
        {"too few menus for the set-up", 3, [](gen::LevelDesign& l) { l.menus.resize(6); }, "names menu 7"},
        {"five rooms", 2, [](gen::LevelDesign& l) {
             // Three rooms added to the two already there make five.
             for (int i = 0; i < 3; ++i) l.rooms.push_back(std::move(SmallLevel(2).rooms[0])); }, "room count"},
        {"level 1 first room too short", 1, [](gen::LevelDesign& l) { l.rooms[0].actors.resize(11); },
         "at least 12 actors"},
        {"item without picture", 2, [](gen::LevelDesign& l) {
             l.rooms[0].Add(gen::MakeItem("Key", "", RECT{1, 1, 9, 9}, "")); }, "without a picture"},
        {"pad smaller than the hero", 2, [](gen::LevelDesign& l) {
             // Keeps the pad's width of 40 pixels but lowers its top from 398 to 420, so it is 17
             // pixels high where it was 39; the height is what fails.
             l.rooms[1].actors[2]->SetRect(500, 420, 540, 437); }, "too small"},
        {"hero outside the play field", 2, [](gen::LevelDesign& l) { l.heroY = 450; }, "outside the play field"},
        {"sign without its text", 1, [](gen::LevelDesign& l) {
             // Clears only the flag that says the sign has a text. Its menu still offers "Read",
             // and that contradiction is what gets refused.
             static_cast<CUsableActor*>(l.rooms[0].actors[0].get())->SetHasText(0); }, "shows a text it does not have"},
        {"door whose Look has no text", 1, [](gen::LevelDesign& l) {
             auto door = std::make_unique<CSlidingDoor>();
             // The door has a picture and a valid menu, so the missing text behind its "Read"
             // entry is the point under test.
             door->SetRect(300, 380, 316, 437);
             door->SetImageName(gen::kSlidingDoorPicture);
             door->SetMenuIndex(2);
             l.rooms[0].Add(std::move(door)); }, "menu entry \"Read\" shows a text"},
        {"floor drawn below the hero", 1, [](gen::LevelDesign& l) { l.rooms[0].walls = {RECT{0, 475, 640, 479}}; },
         "lies below where the hero stands"},
        {"no floor under part of the room", 1, [](gen::LevelDesign& l) { l.rooms[1].walls = {RECT{0, 438, 300, 479}}; },
         "no floor drawn under the play field's bottom at x 300"},
        {"an item nothing needs", 1, [](gen::LevelDesign& l) {
             l.rooms[0].Add(gen::MakeItem("Key", "A key.", RECT{200, 420, 216, 436}, "lv_milk.png")); },
         "item \"Key\" is neither food nor needed"},
        {"a lever under the arrival", 1, [](gen::LevelDesign& l) { l.rooms[1].Add(gen::FloorLever(62, 1, 1)); },
         "a lever lies under a teleport arrival"},
    };
    // Level 1's board: a lever that could light a lamp twice.
    {
        // Uses the real level 1, since SmallLevel has no lamp board or levers. The lever is the
        // 13th actor of the first room.
        gen::LevelDesign one = gen::BuildLevel(1);
        ASSERT_TRUE(gen::CheckLevel(one, GameCatalogue()).empty());
        static_cast<CUsableActor*>(one.rooms[0].actors[12].get())->SetOneShot(0);
        EXPECT_TRUE(Mentions(gen::CheckLevel(one, GameCatalogue()), "six one-shot levers"));
    }
    // Food, and an item a door takes, are no false leads.
    {
        gen::LevelDesign level = SmallLevel(1);
        level.rooms[0].Add(gen::MakeItem("Milk", "Milk.", RECT{200, 420, 216, 436}, "lv_milk.png"));
        level.rooms[0].Add(gen::MakeItem("Key", "A key.", RECT{220, 420, 236, 436}, "lv_milk.png"));
        auto door = std::make_unique<CSlidingDoor>();
        door->SetRect(300, 380, 316, 437);
        door->SetImageName(gen::kSlidingDoorPicture);
        // Asked for as "key" while the item is named "Key": the check below holds only if the two
        // names are compared without regard to case.
        door->AddRequiredItem("key");
        level.rooms[0].Add(std::move(door));
        EXPECT_FALSE(Mentions(gen::CheckLevel(level, GameCatalogue()), "neither food nor needed"));
        // The rule holds on the other levels too.
        gen::LevelDesign two = SmallLevel(2);
        // The same item as above but with no door to take it, so now it must be reported.
        two.rooms[0].Add(gen::MakeItem("Key", "A key.", RECT{220, 420, 236, 436}, "lv_milk.png"));
        EXPECT_TRUE(Mentions(gen::CheckLevel(two, GameCatalogue()), "neither food nor needed"));
    }
    for (const Case& c : cases) {
        // The small level may break a level's own rules; only the spoiled
        // rule is looked for.
        ASSERT_FALSE(Mentions(gen::CheckLevel(SmallLevel(c.level), GameCatalogue()), c.expected)) << c.what;
        gen::LevelDesign level = SmallLevel(c.level);
        c.spoil(level);
        const std::vector<std::string> problems = gen::CheckLevel(level, GameCatalogue());
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.what << ": "
                                                   << (problems.empty() ? "no problem found" : problems.front());
    }
}

// Level 2's own rules, each broken once in the real level.
CPickupItem* FindItem(gen::LevelDesign& level, const std::string& name) {
    // Returns the first pick-up with exactly this name, searching the rooms in order, or null. The
    // level keeps ownership. The cases below use the result at once, so the names they ask for
    // must exist in level 2.
    for (gen::LevelRoom& room : level.rooms)
        for (auto& a : room.actors)
            if (CPickupItem* item = CPickupItem::FromActor(a.get()); item != nullptr && item->GetName() == name)
                return item;
    return nullptr;
}

TEST(LevelChecker, RefusesALevelTwoThatBreaksItsRules) {
    struct Case {
        const char* what;
        std::function<void(gen::LevelDesign&)> spoil;
        const char* expected;
    } const cases[] = {
        {"puzzle opens a vine", [](gen::LevelDesign& l) {
             // Index 36 is the 37th actor, the one the puzzle's link opens. A vine in its place
             // keeps the count right, so the complaint is about the kind of object and not about
             // the room's length.
             l.rooms[1].actors[36] = gen::MakeVine(RECT{140, 56, 146, 90}, 0); }, "names nothing that opens"},
        {"room 2 too short for the link", [](gen::LevelDesign& l) { l.rooms[1].actors.resize(30); },
         "at least 37 actors"},
        {"required item nowhere", [](gen::LevelDesign& l) { FindItem(l, "Coin")->SetName("Button"); },
         "\"Coin\" is asked for"},
        {"trophy nowhere", [](gen::LevelDesign& l) { FindItem(l, "Trophy 3")->SetName("Vase"); },
         "\"Trophy 3\" is asked for"},
        {"gift that is no item", [](gen::LevelDesign& l) { FindItem(l, "Key")->SetName("Spoon"); },
         "hands over \"Key\""},
        {"three menus", [](gen::LevelDesign& l) { l.menus.resize(3); }, "at least four menus"},
        {"nothing puts the fire out", [](gen::LevelDesign& l) {
             // Removes the links of every usable actor in the first room, so no object there can
             // act on the fire, whichever one did so before. The dynamic cast passes over actors
             // of other kinds.
             for (auto& a : l.rooms[0].actors)
                 if (auto* u = dynamic_cast<CUsableActor*>(a.get())) {
                     u->GetLinkRooms().RemoveAll();
                     u->GetLinkActors().RemoveAll();
                 } }, "puts the fire out"},
        {"interface picture on an object", [](gen::LevelDesign& l) {
             l.rooms[1].actors[3]->SetImageName("hand.png"); }, "interface picture"},
        {"sign too wide for the text box", [](gen::LevelDesign& l) {
             // One unbroken word of 120 wide letters, which has no space where the line could be
             // wrapped.
             static_cast<CUsableActor*>(l.rooms[0].actors[0].get())->SetText(std::string(120, 'W')); },
         "wider than the text box"},
        {"a ladder ending under its ledge", [](gen::LevelDesign& l) {
             // The level's constants count actors from 1, hence the subtraction. Moving the top
             // down by 5 pixels leaves the ladder short of the ledge while its foot stays in
             // place.
             CActor& ladder = *l.rooms[0].actors[gen::level2::kFireLadderActor - 1];
             const RECT r = ladder.GetRect();
             ladder.SetRect(r.left, r.top + 5, r.right, r.bottom); }, "does not reach up level with a ledge"},
        {"the toolbox on the floor", [](gen::LevelDesign& l) {
             CActor& box = *l.rooms[0].actors[gen::level2::kToolboxActor - 1];
             const RECT r = box.GetRect();
             // Puts the box in a 25-pixel-high rectangle that ends one pixel above the floor line,
             // keeping its left and right edges.
             box.SetRect(r.left, gen::kFloorTop - 26, r.right, gen::kFloorTop - 1); }, "stands drawn inside \"l2_toolbox.png\""},
    };
    // Level 2 must be free of problems before it is spoiled, so that the phrases found below come
    // from the cases.
    ASSERT_TRUE(gen::CheckLevel(gen::BuildLevel(2), GameCatalogue()).empty());
    for (const Case& c : cases) {
        gen::LevelDesign level = gen::BuildLevel(2);
        c.spoil(level);
        const std::vector<std::string> problems = gen::CheckLevel(level, GameCatalogue());
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.what << ": "
                                                   << (problems.empty() ? "no problem found" : problems.front());
    }
}

// The generator refuses to write a level the checker refuses, and writes the
// same bytes every time.
TEST(LevelFiles, WrittenTwiceAlike) {
    // Two separate directories, so the second run cannot pass by leaving the first run's files in
    // place.
    ScratchDir a, b;
    std::vector<std::string> problems;
    ASSERT_TRUE(gen::WriteLevels(a.path(), GameCatalogue(), &problems)) << problems.front();
    ASSERT_TRUE(gen::WriteLevels(b.path(), GameCatalogue(), &problems));
    for (int n = 1; n <= gen::kLevelCount; ++n) {
        const std::string bytes = ScratchDir::ReadAll(a / gen::LevelFileName(n));
        // Guards the comparison that follows: two missing or empty files would also be equal.
        EXPECT_GT(bytes.size(), 100u);
        EXPECT_EQ(bytes, ScratchDir::ReadAll(b / gen::LevelFileName(n))) << n;
    }
    // A catalogue without entries knows none of the pictures the levels name, so the checker has
    // to refuse them.
    gen::Catalogue empty;
    ScratchDir c;
    // The list is shared with the runs above; emptied here, it shows that any problem found
    // afterwards comes from the refused run.
    problems.clear();
    EXPECT_FALSE(gen::WriteLevels(c.path(), empty, &problems));
    EXPECT_FALSE(problems.empty());
    // A refusal must leave no level file behind, not even the first.
    EXPECT_FALSE(harness::Exists(c / "level1.lvl"));
}

// Every generated level loads into the game as designed.
TEST(LevelFiles, EveryLevelLoadsIntoTheGame) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    CGame& game = h.Game();
    // Has to come before the loop, because the hero's position is read after each load.
    ASSERT_EQ(game.NewGame(), 1);  // makes the hero
    for (int n = 1; n <= gen::kLevelCount; ++n) {
        const gen::LevelDesign design = gen::BuildLevel(n);
        // Lets go of the level loaded before, so the counts below belong to the new one alone.
        game.ReleaseLevel();
        ASSERT_EQ(game.LoadLevel(n, 0), 1) << n;
        EXPECT_EQ(game.level, n);
        // Stops on a mismatch, because the loop below uses the game's room count to index the
        // design's rooms.
        ASSERT_EQ(game.roomCount, static_cast<int>(design.rooms.size()));
        EXPECT_EQ(game.actionMenus.GetCount(), static_cast<int>(design.menus.size()));
        EXPECT_EQ(game.hero->GetRect().left, design.heroX);
        EXPECT_EQ(game.hero->GetRect().top, design.heroY);
        for (int r = 0; r < game.roomCount; ++r) {
            // An index of -1 means that the room's background was not loaded.
            EXPECT_NE(game.roomBackgrounds[r], -1);
            EXPECT_EQ(game.roomWalls[r].GetCount(), static_cast<int>(design.rooms[r].walls.size()));
            // The set-up may append objects of its own after the file's.
            ASSERT_GE(game.roomActors[r].GetCount(), static_cast<int>(design.rooms[r].actors.size()));
            // Compares position by position, which also proves that loading keeps the order of the
            // actors, on which links by number depend. Objects the set-up appended lie past the
            // end of this loop.
            for (std::size_t i = 0; i < design.rooms[r].actors.size(); ++i) {
                CActor* loaded = game.GetActor(r, static_cast<int>(i));
                const CActor& made = *design.rooms[r].actors[i];
                ASSERT_NE(loaded, nullptr);
                EXPECT_EQ(loaded->GetType(), made.GetType());
                // Left and bottom come from opposite corners of the rectangle, so a shift in
                // either direction shows.
                EXPECT_EQ(loaded->GetRect().left, made.GetRect().left);
                EXPECT_EQ(loaded->GetRect().bottom, made.GetRect().bottom);
                EXPECT_EQ(loaded->IsHidden(), made.IsHidden());
                // Actors without a picture are skipped, since they have no image to load; for the
                // others, -1 would mean that loading failed.
                if (!made.GetImageName().empty()) {
                    EXPECT_NE(loaded->GetImageId(), -1);
                }
            }
        }
    }
}

}  // namespace
