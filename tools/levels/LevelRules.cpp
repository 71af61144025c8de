#include "tools/levels/LevelRules.h"

#include <algorithm>

namespace gen {

const char* RuleName(LevelRule rule) {
    switch (rule) {
        case LevelRule::NoSoftLock: return "no soft lock";
        case LevelRule::SaveBeforeHardStretch: return "save before hard stretch";
        case LevelRule::HazardWhereDrawn: return "hazard where drawn";
        case LevelRule::UsableDrawn: return "usable drawn";
        case LevelRule::TextInBox: return "text in box";
        case LevelRule::MoversCarry: return "movers carry";
        case LevelRule::JumpMargin: return "jump margin";
    }
    return "?";
}

bool IsExcepted(int level, LevelRule rule) {
    return std::any_of(std::begin(kLevelRuleExceptions), std::end(kLevelRuleExceptions),
                       [&](const LevelRuleException& e) { return e.level == level && e.rule == rule; });
}

std::vector<std::string> CheckLevelRule(const LevelDesign&, const Catalogue&, LevelRule) { return {}; }

}  // namespace gen
