#include <string>

#include "LevelPlay.h"
#include "objects/Shuttle.h"
#include "tools/levels/Level3.h"
#include "world/HeroBox.h"

// The yard's lift as a player meets it: boarded at the floor from anywhere on
// its plate, it carries him to the top and rests there; waiting beside it he
// is never pressed or turned back under it.
namespace e2e {
namespace {

namespace l3 = gen::level3;

struct LiftRun {
    int reversals = 0;     // turns of direction
    int lowestTop = 0;     // the lift's top at its lowest and highest
    int highestTop = 9999;
    int turnsShort = 0;    // turns anywhere but at the ends of its range
    float energy = 0.0f;
};

// Runs about two rounds of the lift with the hero put at x, standing on the
// floor (on the lift when it is over him and resting there).
LiftRun Watch(float x, bool onLift) {
    LiftRun run;
    harness::Harness h;
    if (h.Start() != harness::kRunning || !StartAtLevel(h, 3)) return run;
    CGame* game = &h.Game();
    auto* lift = dynamic_cast<CMovingBlock*>(game->GetActor(0, l3::kYardLift - 1));
    if (lift == nullptr) return run;
    if (onLift && !StepUntil(h, 2400, [&] { return lift->IsPausing() && lift->GetRect().top == l3::kLift.top; }))
        return run;
    PlaceHero(*game->hero, x, static_cast<float>(gen::kHeroOnFloorY));
    int direction = lift->GetDirection();
    run.lowestTop = lift->GetRect().top;
    run.highestTop = lift->GetRect().top;
    for (int frame = 0; frame < 60 * 40 && !h.Ended(); ++frame) {
        h.Step();
        const int top = lift->GetRect().top;
        run.lowestTop = std::max(run.lowestTop, top);
        run.highestTop = std::min(run.highestTop, top);
        if (lift->GetDirection() != direction) {
            ++run.reversals;
            direction = lift->GetDirection();
            if (top != l3::kDoorLedge.top && top != l3::kLift.top) ++run.turnsShort;
        }
    }
    run.energy = game->hero->GetEnergy();
    return run;
}

TEST(Level3Lift, RidesFromAnywhereOnItsPlateToTheLedgeAndBack) {
    // The plate's ends and middle: standing at its right end his head meets
    // the ledge's first block, which puts him back over the plate.
    for (int x : {l3::kLift.left - kHeroWidth, l3::kLiftRideLeft, l3::kLift.right - kHeroWidth, l3::kLift.right}) {
        const LiftRun run = Watch(static_cast<float>(x), true);
        EXPECT_EQ(run.turnsShort, 0) << "hero at " << x;
        EXPECT_GE(run.reversals, 2) << "hero at " << x;
        EXPECT_EQ(run.highestTop, l3::kDoorLedge.top) << "hero at " << x;
        EXPECT_EQ(run.lowestTop, l3::kLift.top) << "hero at " << x;
        EXPECT_FLOAT_EQ(run.energy, 100.0f) << "hero at " << x;
    }
}

TEST(Level3Lift, WaitingBesideItNeverTurnsItBack) {
    for (int x : {l3::kLiftWaitLeft - 6, l3::kLiftWaitLeft + 6, l3::kLift.left - kHeroWidth - 1, l3::kLift.right + 1}) {
        const LiftRun run = Watch(static_cast<float>(x), false);
        EXPECT_EQ(run.turnsShort, 0) << "hero at " << x;
        EXPECT_EQ(run.lowestTop, l3::kLift.top) << "hero at " << x;
        EXPECT_FLOAT_EQ(run.energy, 100.0f) << "hero at " << x;
    }
}

}  // namespace
}  // namespace e2e
