#pragma once

#include <string>
#include <vector>

#include "tools/Catalogue.h"
#include "tools/levels/LevelDesign.h"

// The rules that keep a level fair, readable and winnable. Every level is
// held to each, and the generator writes none that breaks one.
namespace gen {

enum class LevelRule {
    // From every room the road reaches, every step still undone stays
    // reachable, or the way on stays shut until it is done.
    NoSoftLock,
    // A save point in each room that can cost energy or in the room before
    // it: a game over costs at most about one room of play.
    SaveBeforeHardStretch,
    // Each hazard hurts only where it is drawn (its rectangle reaches at most
    // 2 px past its drawing), and the hero's drawing fills his box's width.
    HazardWhereDrawn,
    // Every object a player must use shows its own drawing at its place.
    UsableDrawn,
    // Every text a player reads is drawn inside its box.
    TextInBox,
    // Movers on the road reach both ends, pause there, are boarded flush and
    // never turn back above a waiting hero. Run on the headless game.
    MoversCarry,
    // Every jump on the road is cleared from any take-off within 12 px of
    // the aimed one. Run on the headless game.
    JumpMargin,
    // Every ladder and rope is climbed all the way from every place at its
    // ends where the catch takes it, and left at the far end onto something
    // he stands on. Run on the headless game.
    LaddersClimbed,
};
inline constexpr LevelRule kLevelRules[] = {
    LevelRule::NoSoftLock, LevelRule::SaveBeforeHardStretch, LevelRule::HazardWhereDrawn, LevelRule::UsableDrawn,
    LevelRule::TextInBox,  LevelRule::MoversCarry,           LevelRule::JumpMargin,
    LevelRule::LaddersClimbed};

// "no soft lock", "save before hard stretch", ...: the prefix of the rule's
// problem lines.
const char* RuleName(LevelRule rule);

// An object the player must see to use it: menu objects, levers, pads,
// puzzles, items, ladders and ropes, unless hidden.
bool MustBeSeen(const CActor& actor);
// A mover the hero rides: a moving block on its way, a sliding platform.
bool Carries(const CActor& actor);

// The problems of one rule that the level's data shows (the rules run on the
// game answer none here), exceptions not applied.
std::vector<std::string> CheckLevelRule(const LevelDesign& level, const Catalogue& catalogue, LevelRule rule);

}  // namespace gen
