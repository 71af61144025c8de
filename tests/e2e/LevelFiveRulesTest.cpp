// The data checker's rules of level 5, each shown refusing a small spoiled
// copy of the real level.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "objects/SafePuzzle.h"
#include "tools/levels/Level5.h"
#include "tools/levels/LevelChecker.h"
#include "tools/levels/LevelParts.h"

namespace {

// An actor whose contact handler does nothing. It exists to carry whatever type number the
// constructor is given, so a test can put a record of that type in a room.
class Tagged : public CActor {
public:
    explicit Tagged(int code) { type = code; }
    void OnContact(CActor*, CFrameTimer*) override {}
};

// Matches a fragment anywhere in a message, so the cases need not spell out whole messages. An
// empty list gives false.
bool Mentions(const std::vector<std::string>& problems, const std::string& what) {
    for (const std::string& p : problems)
        if (p.find(what) != std::string::npos) return true;
    return false;
}

TEST(LevelFiveRules, TheRealLevelKeepsThem) {
    EXPECT_TRUE(gen::CheckLevel(gen::BuildLevel(5), e2e::GameCatalogue()).empty());
}

TEST(LevelFiveRules, EachRuleRefusesASpoiledLevel) {
    struct Case {
        const char* what;
        std::function<void(gen::LevelDesign&)> spoil;
        const char* expected;
    } const cases[] = {
        {"the cube link names a sign", [](gen::LevelDesign& l) {
             // The actor at index 11 is swapped for a sign, so the link still finds something, but
             // of the wrong kind. The next case cuts the list to indexes 0 to 10, so index 11 is
             // gone; both expect the same message.
             l.rooms[1].actors[11] = gen::MakeSign(RECT{100, 340, 108, 380}, 2, "No door."); },
         "names nothing a trigger opens"},
        {"the cube link names no actor", [](gen::LevelDesign& l) { l.rooms[1].actors.resize(11); },
         "names nothing a trigger opens"},
        {"no note shows the code", [](gen::LevelDesign& l) {
             l.rooms[1].actors[13] = gen::MakeVine(RECT{88, 270, 94, 296}, 0); },
         "no examine object"},
        {"a type-11 record", [](gen::LevelDesign& l) { l.rooms[0].Add(std::make_unique<Tagged>(TypePit)); },
         "type-11 record"},
        {"five menus", [](gen::LevelDesign& l) { l.menus.resize(5); }, "at least six menus"},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so one spoiling can't carry over into the next.
        gen::LevelDesign level = gen::BuildLevel(5);
        c.spoil(level);
        const std::vector<std::string> problems = gen::CheckLevel(level, e2e::GameCatalogue());
        // Looks for the expected message among possibly several, since one spoiling may break more
        // than one rule.
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.what;
    }
}

// The note's large picture is drawn from the safe's own combination; other
// digits are refused.
TEST(LevelFiveRules, TheNotesDigitsAreTheSafesCombination) {
    gen::Problems problems;
    gen::CheckSafeNote(CSafePuzzle::kCombination, problems);
    EXPECT_TRUE(problems.empty());
    // Only the last digit differs. The remainder by 10 turns a 9 into 0, so it stays a single
    // digit.
    const int other[5] = {CSafePuzzle::kCombination[0], CSafePuzzle::kCombination[1], CSafePuzzle::kCombination[2],
                          CSafePuzzle::kCombination[3], (CSafePuzzle::kCombination[4] + 1) % 10};
    gen::CheckSafeNote(other, problems);
    // The list was empty after the first check, so this one problem comes from the second. The
    // assertion also guards the index below.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("digits"), std::string::npos);
}

}  // namespace
