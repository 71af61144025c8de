#pragma once

#include "tools/Catalogue.h"
#include "tools/levels/LevelDesign.h"

namespace gen {

// Adds every picture and sound the five levels' records name: the room
// backgrounds (drawn from the rooms' own walls and ladders) and the pictures
// and sounds of the objects. False when an entry cannot be added (its name is
// taken already).
bool AddLevelPictures(Catalogue& catalogue);

// The background of one room, drawn from its walls, ladders and wall blocks.
PictureEntry RoomBackground(const LevelRoom& room);

}  // namespace gen
