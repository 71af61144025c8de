/*
 * Checks the rectangle, distance and direction arithmetic that actors share, working through
 * PlainActor, whose contact operation does nothing. The rectangle and distance tests walk tables:
 * a row holds the input and the expected results, a fresh actor is built from it and its answers
 * are compared. The comparisons are non-fatal, so a failing row prints its label and the rows
 * after it still run. The last two tests fix the rules for reversing a direction and the values a
 * new actor starts with.
 */
#include <gtest/gtest.h>

#include "PlainActor.h"

namespace {

// contact names the side of self that other meets, outside the corners of self that lie beyond
// other. A wall at x 60 to 90 covers the right corners of a hero at x 50 to 67, so contact is
// SideRight and outside is SideLeft.
struct RectCase {
    const char* what;
    RECT self;
    RECT other;
    // Shared edges count: 0 to 10 meets 10 to 20, but not 11 to 20. The value can be 1 while
    // contact is SideNone, as in the plus-sign rows, where neither rectangle has a corner inside
    // the other.
    int intersects;
    int contact;
    int outside;
};

// self is the actor (in the game: the hero), other the wall or actor it meets.
const RectCase kRectCases[] = {
    {"identical", {10, 10, 20, 20}, {10, 10, 20, 20}, 1, SideTop, SideNone},
    {"other wholly inside", {0, 0, 100, 100}, {10, 10, 20, 20}, 1, SideBottom, SideAllOutside},
    {"other wholly contains", {10, 10, 20, 20}, {0, 0, 100, 100}, 1, SideTop, SideNone},
    {"plus-sign cross, self upright", {40, 0, 60, 100}, {0, 40, 100, 60}, 1, SideNone, SideAllOutside},
    {"plus-sign cross, other upright", {0, 40, 100, 60}, {40, 0, 60, 100}, 1, SideNone, SideAllOutside},
    {"standing on a platform", {50, 70, 67, 100}, {0, 95, 200, 120}, 1, SideBottom, SideTop},
    {"head under a ceiling", {50, 70, 67, 100}, {0, 0, 200, 75}, 1, SideTop, SideBottom},
    {"wall to the right", {50, 70, 67, 100}, {60, 0, 90, 200}, 1, SideRight, SideLeft},
    {"wall to the left", {50, 70, 67, 100}, {0, 0, 55, 200}, 1, SideLeft, SideRight},
    {"shares only the right edge", {0, 0, 10, 10}, {10, 0, 20, 10}, 1, SideRight, SideLeft},
    {"shares only the bottom-right corner", {0, 0, 10, 10}, {10, 10, 20, 20}, 1, SideBottomRight, SideTopLeft},
    {"covers the top-left corner", {10, 10, 20, 20}, {0, 0, 15, 15}, 1, SideTopLeft, SideBottomRight},
    {"covers the top-right corner", {10, 10, 20, 20}, {15, 0, 30, 15}, 1, SideTopRight, SideBottomLeft},
    {"covers the bottom-left corner", {10, 10, 20, 20}, {0, 15, 15, 30}, 1, SideBottomLeft, SideTopRight},
    // The other's bottom edge inside us, top edge above: its top corners are
    // outside, so the second phase sees c' and d'.
    {"other pokes into the top", {0, 0, 100, 100}, {20, -10, 40, 30}, 1, SideTop, SideAllOutside},
    {"other pokes into the right", {0, 0, 100, 100}, {80, 20, 120, 40}, 1, SideRight, SideAllOutside},
    {"other pokes into the bottom", {0, 0, 100, 100}, {20, 80, 40, 120}, 1, SideBottom, SideAllOutside},
    {"other pokes into the left", {0, 0, 100, 100}, {-10, 20, 30, 40}, 1, SideLeft, SideAllOutside},
    // Overlapping corners: our own covered corner decides in the first phase.
    {"overlapping corners", {0, 0, 100, 100}, {90, 90, 150, 150}, 1, SideBottomRight, SideTopLeft},
    {"disjoint", {0, 0, 10, 10}, {11, 11, 20, 20}, 0, SideNone, SideAllOutside},
    {"disjoint, above", {0, 20, 10, 30}, {0, 0, 10, 19}, 0, SideNone, SideAllOutside},
    {"negative coordinates", {-30, -30, -20, -20}, {-25, -40, -10, -10}, 1, SideRight, SideLeft},
};

TEST(Geometry, RectangleTestsFollowTheirCornerOrder) {
    for (const RectCase& c : kRectCases) {
        PlainActor actor(c.self.left, c.self.top, c.self.right, c.self.bottom);
        EXPECT_EQ(actor.IntersectsRect(c.other), c.intersects) << c.what;
        EXPECT_EQ(actor.GetContactSide(c.other), c.contact) << c.what;
        EXPECT_EQ(actor.GetOutsideSide(c.other), c.outside) << c.what;
    }
}

// GetOutsideSide keeps the hero in the play field: which corners left it.
TEST(Geometry, OutsideSideOfThePlayField) {
    const RECT field{17, 55, 629, 463};
    // Crossing one edge of the field puts two corners outside and yields a side; crossing two puts
    // three outside and yields a corner. The hero {620, 40, 637, 70} keeps just its bottom-left
    // corner (620, 70) in the field, hence SideTopRight.
    struct Case {
        RECT hero;
        int side;
    } const cases[] = {
        {{100, 100, 117, 130}, SideNone},
        {{100, 40, 117, 70}, SideTop},
        {{620, 100, 637, 130}, SideRight},
        {{100, 450, 117, 480}, SideBottom},
        {{10, 100, 27, 130}, SideLeft},
        {{620, 40, 637, 70}, SideTopRight},
        {{620, 450, 637, 480}, SideBottomRight},
        {{10, 450, 27, 480}, SideBottomLeft},
        {{10, 40, 27, 70}, SideTopLeft},
        {{700, 100, 717, 130}, SideAllOutside},
    };
    for (const Case& c : cases) {
        PlainActor hero(c.hero.left, c.hero.top, c.hero.right, c.hero.bottom);
        EXPECT_EQ(hero.GetOutsideSide(field), c.side) << c.hero.left << "," << c.hero.top;
    }
}

TEST(Geometry, DistanceVolumeTable) {
    // The rows 60/61 and 396/397 pin both ends of the fade: full volume up to 60, -10000 from 397
    // on. The expected values between them are multiples of 100.
    struct Case {
        int distance;
        int volume;
    } const cases[] = {
        {0, 0},       {30, 0},         {60, 0},         {61, -100},      {100, -1200},   {230, -5000},
        {396, -9900}, {397, -10000},   {400, -10000},   {401, -10000},   {5000, -10000},
    };
    for (const Case& c : cases) {
        // The actor's bottom-right corner against the listener, along x.
        PlainActor actor(0, 0, 10, 10);
        // The listener's y equals the actor's bottom edge, so the vertical difference is 0 and the
        // distance is exactly the x offset: for 61 the listener stands at x 71.
        actor.SetListenerPoint(10 + c.distance, 10);
        EXPECT_EQ(actor.DistanceToListener(), c.distance);
        EXPECT_EQ(actor.GetDistanceVolume(), c.volume) << "d = " << c.distance;
    }
}

TEST(Geometry, DistanceIsEuclideanTruncatedAndCannotOverflow) {
    PlainActor actor(0, 0, 30, 40);
    actor.SetListenerPoint(0, 0);
    // From the corner (30, 40) to the origin: 900 + 1600 = 2500, whose root is 50.
    EXPECT_EQ(actor.DistanceToListener(), 50);
    actor.SetListenerPoint(31, 41);  // sqrt(2) truncates to 1
    EXPECT_EQ(actor.DistanceToListener(), 1);

    // Squares of these would not fit 32 bits.
    PlainActor far(0, 0, 2000000000, 2000000000);
    // The difference on each axis is 4000000000, which already exceeds a signed 32-bit int, and
    // the true distance is about 5.66 billion. The test therefore asks just for a large positive
    // result, which must still give the lowest volume.
    far.SetListenerPoint(-2000000000, -2000000000);
    EXPECT_GT(far.DistanceToListener(), 2000000000);
    EXPECT_EQ(far.GetDistanceVolume(), -10000);
}

TEST(ActorBase, ReverseDirectionNeedsAnAxis) {
    PlainActor actor;
    actor.SetDirection(1);
    actor.ReverseDirection();
    EXPECT_EQ(actor.GetDirection(), 1);  // axis 0: unchanged

    actor.SetMoveAxis(AxisVertical);
    actor.ReverseDirection();
    EXPECT_EQ(actor.GetDirection(), 0);
    actor.ReverseDirection();
    EXPECT_EQ(actor.GetDirection(), 1);
    // A direction other than 0 or 1 must come out as 1, the same result as from 0.
    actor.SetDirection(5);
    actor.ReverseDirection();
    EXPECT_EQ(actor.GetDirection(), 1);
}

TEST(ActorBase, NewActorHoldsNothing) {
    PlainActor actor;
    EXPECT_EQ(actor.GetImageId(), -1);
    EXPECT_EQ(actor.GetSoundId(), -1);
    EXPECT_EQ(actor.GetSound2Id(), -1);
    EXPECT_EQ(actor.IsHidden(), 0);
    EXPECT_EQ(actor.IsHazard(), 0);
    EXPECT_EQ(actor.Trigger(nullptr), 0);
    EXPECT_EQ(actor.GetImageName(), "");
    const RECT r = actor.GetRect();
    // The OR of the four edges is 0 only if each of them is 0.
    EXPECT_EQ(r.left | r.top | r.right | r.bottom, 0);

    // Names keep at most 255 bytes.
    actor.SetImageName(std::string(300, 'a'));
    EXPECT_EQ(actor.GetImageName().size(), 255u);
}

}  // namespace
