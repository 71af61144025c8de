#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "E2eSupport.h"
#include "LevelRulesOnGame.h"
#include "tools/levels/LevelChecker.h"
#include "tools/levels/LevelRules.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "\n  " + l;
    return s;
}

// Every level keeps every rule it is not excepted from, and breaks every
// rule it is: an entry the level's mend made untrue goes from the list.
TEST(LevelRules, EachLevelKeepsTheRulesItIsNotExceptedFrom) {
    for (int n = 1; n <= gen::kLevelCount; ++n) {
        const e2e::RuleProblems problems = e2e::AllRuleProblems([n] { return gen::BuildLevel(n); });
        for (gen::LevelRule rule : gen::kLevelRules) {
            const auto it = problems.find(rule);
            const std::vector<std::string> found = it != problems.end() ? it->second : std::vector<std::string>{};
            if (gen::IsExcepted(n, rule)) {
                EXPECT_FALSE(found.empty()) << "level " << n << " keeps \"" << gen::RuleName(rule)
                                            << "\": take it out of kLevelRuleExceptions";
            } else {
                EXPECT_TRUE(found.empty()) << "level " << n << " breaks \"" << gen::RuleName(rule) << "\":" << Joined(found);
            }
        }
    }
}

}  // namespace
