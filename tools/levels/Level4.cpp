#include "actors/UsableActor.h"
#include "objects/PickupItem.h"
#include "objects/Teleporter.h"
#include "tools/Canvas.h"
#include "tools/levels/LevelParts.h"

// Level 4.
namespace gen {

LevelDesign BuildLevel4() {
    // The first room's right end is kept clear for the gas that the level's
    // set-up puts there: the pad stands left of it.
    return PlannedLevel(4, 5,
                        {{{Rgb(50, 70, 50), Rgb(140, 170, 120), Rgb(70, 90, 70), 41},
                          {"Milk", 140}, {"GasMask", 230}, {"Dinamite", 0}, 290, 370, 250, 460, 400},
                         {{Rgb(40, 60, 80), Rgb(120, 160, 190), Rgb(70, 80, 100), 42},
                          {"Hamburger", 200}, {"Candle", 300}, {"Rope Ladder", 0}, 380, 510, 160, 570, 0}});
}

void CheckLevel4Rules(const LevelDesign&, Problems&) {}

bool AddLevel4Pictures(Catalogue&) { return true; }

}  // namespace gen
