// Level 4's own rules in the data checker, each with a spoiled copy of the
// level it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "E2eSupport.h"
#include "objects/PickupItem.h"
#include "tools/levels/LevelChecker.h"

namespace {

// Walks the rooms in order and returns the first pick-up with exactly this name, or null. The
// level keeps ownership. The cases below use the result unchecked, so each name they ask for must
// exist in the built level 4.
CPickupItem* ItemNamed(gen::LevelDesign& level, const std::string& name) {
    for (gen::LevelRoom& room : level.rooms)
        for (auto& actor : room.actors)
            if (CPickupItem* item = CPickupItem::FromActor(actor.get()); item != nullptr && item->GetName() == name)
                return item;
    return nullptr;
}

// Each case renames, uncovers or drops one thing. The expected text is a fragment of the checker's
// message, so a renamed item is looked for under its old name: GasMask becomes Scarf, and the
// problem must quote "GasMask".
TEST(Level4Rules, RefusesALevelThatBreaksThem) {
    // The untouched level has no problems, so whatever a case reports later comes from its
    // spoiling.
    ASSERT_TRUE(gen::CheckLevel(gen::BuildLevel(4), e2e::GameCatalogue()).empty());
    struct Case {
        const char* what;
        std::function<void(gen::LevelDesign&)> spoil;
        const char* expected;
    } const cases[] = {
        {"four menus", [](gen::LevelDesign& l) { l.menus.resize(4); }, "at least five menus"},
        {"the reward in the open", [](gen::LevelDesign& l) { ItemNamed(l, "MysticStone")->SetHidden(0); },
         "only the puzzle"},
        {"no reward pick-up", [](gen::LevelDesign& l) { ItemNamed(l, "MysticStone")->SetName("Pebble"); },
         "no MysticStone"},
        {"no dynamite", [](gen::LevelDesign& l) { ItemNamed(l, "Dinamite")->SetName("Dynamite"); },
         "\"Dinamite\""},
        {"a stone missing", [](gen::LevelDesign& l) { ItemNamed(l, "Mystic Stones 3")->SetName("Stone"); },
         "\"Mystic Stones 3\""},
        {"no gas mask", [](gen::LevelDesign& l) { ItemNamed(l, "GasMask")->SetName("Scarf"); }, "\"GasMask\""},
    };
    for (const Case& c : cases) {
        // Built anew for each case, because spoiling changes the level in place.
        gen::LevelDesign level = gen::BuildLevel(4);
        c.spoil(level);
        const std::vector<std::string> problems = gen::CheckLevel(level, e2e::GameCatalogue());
        // One spoiling may raise several problems; a single match is enough.
        const bool found = std::any_of(problems.begin(), problems.end(),
                                       [&](const std::string& p) { return p.find(c.expected) != std::string::npos; });
        EXPECT_TRUE(found) << c.what << ": " << (problems.empty() ? "no problem found" : problems.front());
    }
}

}  // namespace
