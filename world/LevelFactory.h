#pragma once

#include <memory>

class CActor;

// The class a level file's actor tag stands for, newly made; null when the tag
// has no class in a level file or the object cannot be had.
std::unique_ptr<CActor> CreateLevelActor(int type);
