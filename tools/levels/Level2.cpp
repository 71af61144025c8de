#include "actors/UsableActor.h"
#include "objects/PickupItem.h"
#include "objects/Teleporter.h"
#include "tools/Canvas.h"
#include "tools/levels/LevelParts.h"

// Level 2.
namespace gen {

LevelDesign BuildLevel2() {
    return PlannedLevel(2, 4,
                        {{{Rgb(40, 100, 60), Rgb(150, 200, 140), Rgb(90, 80, 50), 21},
                          {"Cake", 150}, {"Trophy 1", 200}, {"Lamp", 0}, 250, 400, 450, 560, 490},
                         {{Rgb(30, 80, 50), Rgb(120, 170, 110), Rgb(80, 90, 60), 22},
                          {"Milk", 200}, {"Shovel", 300}, {"Trophy 2", 0}, 380, 520, 150, 570, 0}});
}

void CheckLevel2Rules(const LevelDesign&, Problems&) {}

bool AddLevel2Pictures(Catalogue&) { return true; }

}  // namespace gen
