#pragma once

#include <string>
#include <vector>

// One object a level's set-up makes in code and appends to its room, after
// the room's level-file actors and the set-up's earlier objects there.
struct SetupObject {
    int room;  // 0-based
    int type;  // ActorType
    const char* text = nullptr;          // what its menu's reading shows, null none
    std::vector<std::string> requiredItems;  // the items used on it
    const char* reward = nullptr;            // the pick-up it hands over once solved, null none
};

// The objects the set-up of a level makes, in creation order (none for a
// restored game or a level without such objects). The level data checker
// uses it to follow links to them.
std::vector<SetupObject> LevelSetupObjects(int level);
