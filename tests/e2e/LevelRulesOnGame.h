#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/levels/LevelDesign.h"
#include "tools/levels/LevelRules.h"

// The level rules that need the game running, on the headless game: the level
// as built is written into the program directory and played from its start.
namespace e2e {

using RuleProblems = std::map<gen::LevelRule, std::vector<std::string>>;
using Rules = std::set<gen::LevelRule>;
inline const Rules kAllRules{std::begin(gen::kLevelRules), std::end(gen::kLevelRules)};

// The problems of the rules run on the game (jumps, movers, the text box's
// drawn frame, what each room's drawn frame shows, the climbs), each line
// prefixed with its rule's name like the checker's; only those of the rules
// given.
RuleProblems RunRulesOnGame(const std::function<gen::LevelDesign()>& build, const Rules& rules = kAllRules);

// The rules given, from the data and on the game together.
RuleProblems AllRuleProblems(const std::function<gen::LevelDesign()>& build, const Rules& rules = kAllRules);

}  // namespace e2e
