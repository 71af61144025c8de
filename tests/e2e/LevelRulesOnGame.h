#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/levels/LevelDesign.h"
#include "tools/levels/LevelRules.h"

// The level rules that need the game running, on the headless game: the level
// as built is written into the program directory and played from its start.
namespace e2e {

using RuleProblems = std::map<gen::LevelRule, std::vector<std::string>>;

// The problems of the rules run on the game (jumps, movers, the text box's
// drawn frame, what each room's drawn frame shows), each line prefixed with
// its rule's name like the checker's.
RuleProblems RunRulesOnGame(const std::function<gen::LevelDesign()>& build);

// Every rule, from the data and on the game together.
RuleProblems AllRuleProblems(const std::function<gen::LevelDesign()>& build);

}  // namespace e2e
