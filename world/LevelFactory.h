#pragma once

#include <memory>

class CActor;

// The class a level file's actor tag stands for, newly made; null when the tag
// has no class in a level file or the object cannot be had.
std::unique_ptr<CActor> CreateLevelActor(int type);

// The close-up puzzle a type-32 record stands for: its class follows from the
// level and, on levels 3 and 5, from the record's place among the level's
// type-32 records (ordinal 1 for the first, counted over all rooms). Null
// when the level has no puzzle class there or the object cannot be had.
std::unique_ptr<CActor> CreateCloseUpPuzzle(int level, int ordinal);
