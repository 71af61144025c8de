#pragma once

#include "tools/Catalogue.h"
#include "tools/levels/LevelDesign.h"

namespace gen {

// Adds every picture and sound the five levels' records name: the room
// backgrounds (drawn from the rooms' own walls and ladders) and the pictures
// and sounds of the objects. False when an entry cannot be added (its name is
// taken already).
bool AddLevelPictures(Catalogue& catalogue);

// The background of one room, drawn from its walls, ladders and wall blocks,
// its texts last.
PictureEntry RoomBackground(const LevelRoom& room);

// A room text's lines as they are painted: word-wrapped to its box's width,
// each centred in it, the block centred top to bottom. Screen pixels.
struct TextLine {
    std::string text;
    int x = 0;
    int y = 0;
};
std::vector<TextLine> LayOut(const RoomText& text);
// Paints the room's texts onto its picture (rows from the screen's row 38);
// a level that draws over its room paints them again on top.
void PaintRoomTexts(Canvas& c, const std::vector<RoomText>& texts);

}  // namespace gen
