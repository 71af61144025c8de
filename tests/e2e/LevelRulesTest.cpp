/*
 * Holds the built levels to the level rules, then shows that the rules can refuse: level 1 is
 * built afresh, spoilt in one point and run against a single rule, which must answer with the
 * expected words or, for a near miss, stay silent. The helpers at the top make the larger changes
 * to a level and search the problem lines. The remaining tests need no level played: they check
 * the hero's drawing against his box, run the generator's own checker and look for painted texts
 * that leave their boxes. The spoilt cases address actors by their place in level 1's rooms, so a
 * change to that layout can call for changes here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "E2eSupport.h"
#include "LevelRulesOnGame.h"
#include "actors/UsableActor.h"
#include "objects/HazardActor.h"
#include "objects/MovingHazard.h"
#include "objects/PickupItem.h"
#include "objects/Shuttle.h"
#include "objects/Teleporter.h"
#include "tools/levels/Level1Layout.h"
#include "tools/levels/LevelParts.h"
#include "tools/Paint.h"
#include "tools/levels/LevelChecker.h"
#include "tools/levels/LevelRules.h"

namespace {

// Each line brings its own line break in front, so the result can follow a colon directly, and an
// empty list adds nothing to the message.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "\n  " + l;
    return s;
}

// Every level keeps every rule.
TEST(LevelRules, EachLevelKeepsEveryRule) {
    for (int n = 1; n <= gen::kLevelCount; ++n) {
        // The rules are handed a way to build the level, not a finished one, so each run starts
        // from a level of its own.
        const e2e::RuleProblems problems = e2e::AllRuleProblems([n] { return gen::BuildLevel(n); });
        for (gen::LevelRule rule : gen::kLevelRules) {
            const auto it = problems.find(rule);
            // A rule with no entry in the map counts as kept. The expectation below does not stop
            // the loop, so one run names each broken rule of each level.
            const std::vector<std::string> found = it != problems.end() ? it->second : std::vector<std::string>{};
            EXPECT_TRUE(found.empty()) << "level " << n << " breaks \"" << gen::RuleName(rule) << "\":" << Joined(found);
        }
    }
}

}  // namespace

namespace {

using Spoil = std::function<void(gen::LevelDesign&)>;

// A fragment is enough, and one line holding it suffices. With no lines the answer is false, so a
// rule that stays silent fails a case that expects words.
bool Mentions(const std::vector<std::string>& lines, const std::string& what) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; });
}

// Room 2 of level 1 gets a block riding sideways above the ledge, from 250 to
// 450, or one going down from there to the floor; the road lists it, boarded
// from a floor at boardTop, waited for at wait.
void AddBlock(gen::LevelDesign& l, int boardTop, POINT wait, bool down = false) {
    auto block = std::make_unique<CMovingBlock>();
    block->SetRect(250, 300, 290, 310);
    // The position repeats the rectangle's top left corner; the two are set separately and have to
    // agree.
    block->SetPosition(250.0f, 300.0f);
    block->SetImageName("l3_lift.png");
    block->SetMoveAxis(down ? AxisVertical : AxisHorizontal);
    // The range is in x for the sideways block, 250 to 450, and in y for the one going down, from
    // its own top at 300 to the floor.
    block->SetMoveRange(down ? 300 : 250, down ? gen::kFloorTop : 450);
    block->SetDirection(1);
    // Rooms are indexed from 0 but numbered from 1, so rooms[1] is the 2 in the road's entry. The
    // number Add returns ties that entry to this block.
    const int n = l.rooms[1].Add(std::move(block));
    // A boardTop of 0 leaves the block out of the road, and wait is then ignored.
    if (boardTop > 0) l.road.movers.push_back(gen::RoadMover{{2, n}, false, boardTop, {wait}});
}

// Room 1's door before the pad opens by a post that takes a key lying hidden
// in room 1; a lever there brings the key out, or nothing does.
void DoorWaitsForKey(gen::LevelDesign& l, bool leverBringsItOut) {
    auto post = gen::MakeSign(gen::R(100, 397, 135, 437), 2, "A post with a keyhole.");
    post->AddRequiredItem("Key");
    // The link names its target by room and actor number. The post itself goes in at the end of
    // the room, so the numbers of the actors already there stay as they were.
    post->AddLink(1, 12);
    l.rooms[0].Add(std::move(post));
    auto key = gen::MakeItem("Key", "A key.", gen::OnFloor(560), "lv_milk.png");
    key->SetHidden(1);
    // The key goes in before the lever, because the lever needs the key's number as its target.
    const int keyNumber = l.rooms[0].Add(std::move(key));
    if (leverBringsItOut) l.rooms[0].Add(gen::FloorLever(420, 1, keyNumber));
}

// Room 1's ladder made the way a ladder climbs out on top of its ledge: up
// level with the ledge, no ceiling over it, and left of its top a post of the
// width given that keeps him from walking off into the drop.
void LadderWithPost(gen::LevelDesign& l, int postWidth) {
    gen::LevelRoom& a = l.rooms[0];
    CActor& ladder = *a.actors[4];
    const RECT z = ladder.GetRect();
    // The ceiling is the wall that ends one pixel above the ladder's old top and reaches past it
    // on both sides: for a ladder topping out at 350, a wall with its bottom at 349. z is a copy,
    // so it still gives the old edges after the ladder is changed below.
    std::erase_if(a.walls, [&](const RECT& w) { return w.bottom == z.top - 1 && w.left < z.left && w.right > z.right; });
    ladder.SetRect(z.left, gen::kLedgeTop, z.right, z.bottom);
    ladder.SetPosition(static_cast<float>(z.left), static_cast<float>(gen::kLedgeTop));
    // The post ends one pixel left of the ladder and grows leftwards: with the ladder's left at
    // 508, a width of 5 spans 502 to 507 and a width of 8 spans 499 to 507.
    a.walls.push_back(gen::R(z.left - 1 - postWidth, gen::kLedgeTop - 58, z.left - 1, gen::kLedgeTop - 1));
}

// Each rule refuses level 1 spoilt in one point, on the data or on the game.
TEST(LevelRules, EachRuleRefusesItsSpoiltLevel) {
    // Cases with a null expectation sit beside the refused ones to show that a rule does not
    // refuse too much. Indexes in the spoilers count from 0 while the messages count from 1, so
    // actors[8] is reported as actor 9.
    struct Case {
        const char* what;
        gen::LevelRule rule;
        Spoil spoil;
        const char* expected;  // null: the rule holds
    } const cases[] = {
        {"the pad back from room 2 leads nowhere back", gen::LevelRule::NoSoftLock,
         [](gen::LevelDesign& l) { l.rooms[1].actors[1] = gen::MakeTeleporter(gen::R(18, 398, 58, 437), 2, 1); },
         "out of reach for good"},
        {"the door before room 1's pad waits for a key nothing brings out", gen::LevelRule::NoSoftLock,
         [](gen::LevelDesign& l) { DoorWaitsForKey(l, false); }, "in room 1 with nothing done, room 2 actor"},
        {"the door before room 1's pad waits for a key a lever brings out", gen::LevelRule::NoSoftLock,
         [](gen::LevelDesign& l) { DoorWaitsForKey(l, true); }, nullptr},
        {"thorns in room 2 in place of its save point", gen::LevelRule::SaveBeforeHardStretch,
         [](gen::LevelDesign& l) {
             auto thorns = std::make_unique<CHazardActor>();
             thorns->SetRect(100, 428, 116, 437);
             // The thorns take over the slot instead of being added after an erase, so the actors
             // behind them keep their numbers.
             l.rooms[1].actors[6] = std::move(thorns);
         },
         "no save point stands in it or in room 1"},
        // The rope's picture leaves its outer columns bare: stretched to
        // the weight's width, 3 px on each side.
        {"a weight that hurts 3 px left of its drawing", gen::LevelRule::HazardWhereDrawn,
         [](gen::LevelDesign& l) {
             auto weight = std::make_unique<CMovingHazard>();
             // The weight hurts from 440 to 464, while the stretched rope shows only from about
             // 443 to 461.
             weight->SetRect(440, 300, 464, 324);
             weight->SetImageName("lv_rope.png");
             l.rooms[1].Add(std::move(weight));
         },
         "but is drawn only at"},
        {"the sign in room 2 without a picture", gen::LevelRule::UsableDrawn,
         [](gen::LevelDesign& l) { l.rooms[1].actors[8]->SetImageName(""); }, "room 2 actor 9 (type 24) shows"},
        {"a sign too long for the text box", gen::LevelRule::TextInBox,
         [](gen::LevelDesign& l) {
             static_cast<CUsableActor*>(l.rooms[1].actors[8].get())
                 ->SetText("The lever up on the ledge swings the gate open, and then you walk on to the pad beyond it.");
         },
         "past its panel"},
        {"a painted text too long for its box", gen::LevelRule::TextInBox,
         [](gen::LevelDesign& l) { l.rooms[0].texts[0].text = "6 levers = the door opens"; }, "runs out of its box"},
        {"an item named past the banner's width", gen::LevelRule::TextInBox,
         [](gen::LevelDesign& l) {
             CPickupItem::FromActor(l.rooms[1].actors[3].get())->SetName("A bottle of the creamiest milk in all the green land far away");
         },
         "the banner cannot hold"},
        {"an item described past the inventory's line", gen::LevelRule::TextInBox,
         [](gen::LevelDesign& l) {
             // Only the description changes; the name stays short, so the complaint comes from the
             // inventory's line and not from the banner.
             CPickupItem::FromActor(l.rooms[1].actors[3].get())
                 ->SetDescription("A bottle of milk, cold and fresh from the farm down in the valley below.");
         },
         "the inventory's line cannot hold"},
        {"a block the road does not list", gen::LevelRule::MoversCarry,
         [](gen::LevelDesign& l) { AddBlock(l, 0, {}); }, "does not say where he boards it"},
        {"a block boarded from the ledge far below it", gen::LevelRule::MoversCarry,
         [](gen::LevelDesign& l) { AddBlock(l, 381, POINT{300, gen::kHeroOnFloorY}); }, "stands with its top at 300"},
        {"a block the waiting hero stops with a lever", gen::LevelRule::MoversCarry,
         [](gen::LevelDesign& l) {
             AddBlock(l, 300, POINT{420, gen::kHeroOnFloorY});
             // The block was added last, so the actor count is its number: with 9 actors before
             // it, it is number 10 and the count reads 10. The lever stands at 420, the same x at
             // which the hero waits.
             l.rooms[1].Add(gen::FloorLever(420, 2, static_cast<int>(l.rooms[1].actors.size())));
         },
         "it does not reach the far end"},
        {"a lift that comes down on the waiting hero", gen::LevelRule::MoversCarry,
         [](gen::LevelDesign& l) { AddBlock(l, 300, POINT{260, gen::kHeroOnFloorY}, true); }, "it turns back at"},
        {"a block that comes and goes as it should", gen::LevelRule::MoversCarry,
         [](gen::LevelDesign& l) { AddBlock(l, 300, POINT{300, gen::kHeroOnFloorY}); }, nullptr},
        {"the crate jumped from too far back", gen::LevelRule::JumpMargin,
         [](gen::LevelDesign& l) { l.road.jumps[0].takeOffX = 330; }, "the jump over the crate from"},
        {"a take-off inside the crate", gen::LevelRule::JumpMargin,
         [](gen::LevelDesign& l) { l.road.jumps[0].takeOffX = 412; l.road.jumps[0].heroY = 300; },
         "he cannot stand anywhere near the take-off"},
        {"a crate too tall to jump onto", gen::LevelRule::JumpMargin,
         [](gen::LevelDesign& l) {
             l.rooms[0].actors[2]->SetRect(395, 370, 435, gen::kFloorTop - 1);
             l.rooms[0].actors[2]->SetPosition(395.0f, 370.0f);
         },
         "comes down at"},
        {"a ceiling over the ladder no wider than its column", gen::LevelRule::LaddersClimbed,
         [](gen::LevelDesign& l) {
             for (RECT& w : l.rooms[0].walls)
                 if (w.bottom == 349) w = gen::R(506, w.top, 544, w.bottom);
         },
         "up from (502,407) he ends at (488,407)"},
        {"a post as narrow as level 2's was by the ladder's top", gen::LevelRule::LaddersClimbed,
         [](gen::LevelDesign& l) { LadderWithPost(l, 5); }, "and steps off onto nothing he stands on there"},
        {"a post that covers the ladder's column beside its top", gen::LevelRule::LaddersClimbed,
         [](gen::LevelDesign& l) { LadderWithPost(l, 8); }, nullptr},
        {"a shelf poking into the ladder's column halfway down", gen::LevelRule::LaddersClimbed,
         [](gen::LevelDesign& l) {
             // The case before shows that a post of 8 passes on its own, so the complaint here is
             // owed to the shelf. It stops him after 19 px, from 350 to 369.
             LadderWithPost(l, 8);
             l.rooms[0].walls.push_back(gen::R(480, 400, 512, 405));
         },
         "down from (510,350) he is left at (510,369)"},
    };
    for (const Case& c : cases) {
        const Spoil spoil = c.spoil;
        const e2e::RuleProblems problems = e2e::AllRuleProblems(
            [&spoil] {
                // Built anew on each call, so no spoiling piles up or leaks into the next case.
                gen::LevelDesign level = gen::BuildLevel(1);
                spoil(level);
                return level;
            },
            {c.rule});
        const auto it = problems.find(c.rule);
        const std::vector<std::string> found = it != problems.end() ? it->second : std::vector<std::string>{};
        // Null has to be sorted out first, since Mentions would make a string of it.
        if (c.expected == nullptr) {
            EXPECT_TRUE(found.empty()) << c.what << ":" << Joined(found);
        } else {
            EXPECT_TRUE(Mentions(found, c.expected)) << c.what << ": expected \"" << c.expected << "\", found:" << Joined(found);
        }
    }
}

// Drawn narrower than his box, the hero could stand clear of a hazard by
// his drawing and still be hurt by it.
TEST(LevelRules, TheHeroMustBeDrawnAcrossHisBox) {
    // A second catalogue with the same pictures in the same order, apart from the hero's.
    gen::Catalogue narrow;
    for (const gen::PictureEntry& e : e2e::GameCatalogue().Pictures()) {
        if (e.name != "mopsel.png") {
            narrow.Add(e);
            continue;
        }
        gen::PictureEntry thin = e;
        // The sizes are captured by value because the painting happens later, when the loop's
        // entries are gone from scope.
        thin.paint = [w = e.cells.width, n = e.cells.columns, h = e.height](gen::Canvas& c) {
            // Each cell keeps 6 px bare on both sides: in cells 30 px wide, cell 1 is filled from
            // 36 to 54.
            for (int k = 0; k < n; ++k) c.FillRect(k * w + 6, 2, k * w + w - 6, h, gen::Rgb(200, 60, 40));
        };
        narrow.Add(thin);
    }
    const gen::LevelDesign level = gen::BuildLevel(1);
    // The same level passes with the real pictures, so the refusal below comes from the narrow
    // drawing alone.
    EXPECT_TRUE(gen::CheckLevelRule(level, e2e::GameCatalogue(), gen::LevelRule::HazardWhereDrawn).empty());
    EXPECT_TRUE(Mentions(gen::CheckLevelRule(level, narrow, gen::LevelRule::HazardWhereDrawn), "hero's cell 0"));
}

// The checker the generator runs holds every level to the rules too.
TEST(LevelRules, TheGeneratorsCheckerPassesEveryLevel) {
    // This goes by the level's data and the pictures alone, without playing the game.
    for (int n = 1; n <= gen::kLevelCount; ++n)
        EXPECT_TRUE(gen::CheckLevel(gen::BuildLevel(n), e2e::GameCatalogue()).empty()) << n;
}

}  // namespace

namespace {

// Every text painted centred into a picture (signs, close-up lines, banners,
// the screens' words) keeps its pixels inside its box; one that does not is
// noted, and the generator refuses it.
TEST(LevelRules, PaintedTextsKeepToTheirBoxes) {
    // Taking the notes also empties them, so this drops whatever earlier painting in the same
    // process left behind.
    gen::TakeTextOverflows();
    for (const gen::PictureEntry& e : e2e::GameCatalogue().Pictures()) {
        gen::RenderPicture(e);
        // Taken after each picture, so an overflow is reported under the picture that caused it.
        const std::vector<std::string> overflows = gen::TakeTextOverflows();
        EXPECT_TRUE(overflows.empty()) << e.name << ":" << Joined(overflows);
    }
    gen::Canvas c(120, 40);
    gen::TextCentered(c, gen::Rect(10, 10, 110, 30), "Fits", gen::kBlack);
    EXPECT_TRUE(gen::TakeTextOverflows().empty());
    gen::TextCentered(c, gen::Rect(10, 10, 110, 30), "Much too long for this box", gen::kBlack);
    // This box is only 10 px high, so here the text is too tall, where the one above was too wide.
    // The count of 2 shows that both painting functions note their overflow and that the first
    // note is kept until taken.
    gen::OutlinedTextCentered(c, gen::Rect(10, 10, 110, 20), "Low", gen::kBlack);
    EXPECT_EQ(gen::TakeTextOverflows().size(), 2u);
}

}  // namespace
