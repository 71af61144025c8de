#include "actors/UsableActor.h"
#include "objects/PickupItem.h"
#include "objects/Teleporter.h"
#include "tools/Canvas.h"
#include "tools/levels/LevelParts.h"

// Level 5.
namespace gen {

LevelDesign BuildLevel5() {
    return PlannedLevel(5, 6,
                        {{{Rgb(30, 30, 60), Rgb(110, 100, 160), Rgb(80, 80, 100), 51},
                          {"Cake", 150}, {"Ladder", 210}, {"Magnifying Glass", 0}, 260, 400, 470, 560, 430},
                         {{Rgb(20, 20, 40), Rgb(90, 80, 130), Rgb(70, 60, 90), 52},
                          {"Milk", 200}, {"Bearing", 260}, {"Oil Can", 0}, 320, 460, 150, 570, 0}});
}

void CheckLevel5Rules(const LevelDesign&, Problems&) {}

bool AddLevel5Pictures(Catalogue&) { return true; }

}  // namespace gen
