#include "actors/UsableActor.h"
#include "objects/PickupItem.h"
#include "objects/Teleporter.h"
#include "tools/Canvas.h"
#include "tools/levels/LevelParts.h"

// Level 3.
namespace gen {

LevelDesign BuildLevel3() {
    return PlannedLevel(3, 7,
                        {{{Rgb(90, 60, 40), Rgb(200, 150, 100), Rgb(110, 70, 50), 31},
                          {"Hamburger", 130}, {"Wrench", 220}, {"Battery", 0}, 280, 420, 480, 560, 445},
                         {{Rgb(80, 50, 70), Rgb(190, 140, 160), Rgb(100, 80, 90), 32},
                          {"Milk", 160}, {"Cable", 260}, {"Fuse", 0}, 330, 470, 120, 570, 0},
                         {{Rgb(60, 40, 80), Rgb(160, 120, 200), Rgb(90, 70, 110), 33},
                          {"Cake", 180}, {"Magnet", 280}, {"Spring", 0}, 360, 500, 140, 570, 0}});
}

void CheckLevel3Rules(const LevelDesign&, Problems&) {}

bool AddLevel3Pictures(Catalogue&) { return true; }

}  // namespace gen
