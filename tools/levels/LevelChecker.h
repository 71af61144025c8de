#pragma once

#include <string>
#include <vector>

#include "tools/Catalogue.h"
#include "tools/levels/LevelDesign.h"

namespace gen {

// Looks a level over before it is written and lists, one line each, what the
// game would choke on: a name that is not in the packs or that escapes its
// directory, an interface picture's name reused by the level (the level's
// release would free the interface's picture with it), a tag without a class,
// a plain pit a level-5 save would read as the gravel pit, a missing menu, a link to a missing actor, a
// teleporter that does not lead to a destination, no exit, numbers that do
// not fit their fields; and what would mislead a player: a menu entry that
// shows a text the object does not have, a floor drawn other than where the
// hero stands (the play field's bottom included), an item that is neither
// food nor needed anywhere; and the fairness rules of LevelRules.h that the
// level is not excepted from. Empty when the level is sound.
std::vector<std::string> CheckLevel(const LevelDesign& level, const Catalogue& catalogue);

// The names of the pictures that outlive a level: the interface's and the
// hero's.
std::vector<std::string> InterfacePictureNames();

}  // namespace gen
