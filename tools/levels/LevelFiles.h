#pragma once

#include <string>
#include <vector>

#include "tools/Catalogue.h"
#include "tools/levels/LevelDesign.h"

namespace gen {

// Writes the level's file at path with the level writer; false when a write
// fails (nothing half-written stays behind).
bool WriteLevelFile(LevelDesign level, const std::string& path);

// Checks and writes "level1.lvl" to "level5.lvl" into dir (ending in '/').
// A level the checker refuses is not written; its problems are appended to
// problems and the answer is false.
bool WriteLevels(const std::string& dir, const Catalogue& catalogue, std::vector<std::string>* problems);

}  // namespace gen
