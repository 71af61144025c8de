/*
 * Builds the levels one by one, checks each and writes those without problems through
 * CLevelWriter. A level that fails is left out while the others go on, and the result is true only
 * if all were written.
 */
#include "tools/levels/LevelFiles.h"

#include "tools/LevelWriter.h"
#include "tools/levels/LevelChecker.h"

namespace gen {

// Takes the level by value because its actors are moved into the writer. Any refusal returns false
// before WriteFile is reached.
bool WriteLevelFile(LevelDesign level, const std::string& path) {
    CLevelWriter writer;
    writer.SetHeroStart(level.heroX, level.heroY);
    for (const MenuEntries& entries : level.menus) {
        CActionMenu& menu = writer.AddMenu();
        for (const auto& [text, state] : entries)
            if (!menu.AddItem(text, state)) return false;
    }
    for (LevelRoom& room : level.rooms) {
        const int r = writer.AddRoom(room.background);
        if (r < 0) return false;
        for (const RECT& wall : room.walls)
            if (!writer.AddWall(r, wall)) return false;
        for (auto& actor : room.actors)
            if (writer.AddActor(r, std::move(actor)) == 0) return false;
    }
    return writer.WriteFile(path) != 0;
}

bool WriteLevels(const std::string& dir, const Catalogue& catalogue, std::vector<std::string>* problems) {
    bool ok = true;
    for (int n = 1; n <= kLevelCount; ++n) {
        LevelDesign level = BuildLevel(n);
        // Checked before the move below, which gives the level away.
        const std::vector<std::string> found = CheckLevel(level, catalogue);
        if (!found.empty()) {
            if (problems != nullptr) problems->insert(problems->end(), found.begin(), found.end());
            ok = false;
            continue;
        }
        // The name is appended to dir as it stands, so dir must end in a separator.
        if (!WriteLevelFile(std::move(level), dir + LevelFileName(n))) {
            if (problems != nullptr) problems->push_back("cannot write " + LevelFileName(n));
            ok = false;
        }
    }
    return ok;
}

}  // namespace gen
