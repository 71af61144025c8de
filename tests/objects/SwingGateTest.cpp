#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "objects/SwingGate.h"

namespace {

using objtest::ObjectTest;
using objtest::Same;
using objtest::Show;

enum Pivot { BottomLeft, BottomRight, TopLeft, TopRight };
enum Dir { Up = 1, Right = 2, Down = 3, Left = 4 };

// Every gate here sweeps the square (100, 100)-(160, 160): length 60, thickness 10.
constexpr RECT kSquare{100, 100, 160, 160};

// Where the bar lies when it points dir from the pivot.
RECT Bar(Pivot pivot, int dir) {
    const bool top = pivot == TopLeft || pivot == TopRight;
    const bool left = pivot == BottomLeft || pivot == TopLeft;
    if (dir == Up || dir == Down) return left ? RECT{100, 100, 110, 160} : RECT{150, 100, 160, 160};
    return top ? RECT{100, 100, 160, 110} : RECT{100, 150, 160, 160};
}

// Which way the bar points in the strip's end cells.
int Pose(Pivot pivot, int frame) {
    const int ends[4][2] = {{Right, Up}, {Up, Left}, {Right, Down}, {Down, Left}};
    if (frame == 0) return ends[pivot][0];
    if (frame == CSwingGate::kLastFrame) return ends[pivot][1];
    return 0;
}

struct GateCase {
    int start, end;
    Pivot pivot;
};

class SwingGateTest : public ObjectTest, public ::testing::WithParamInterface<GateCase> {
protected:
    int strip = -1;
    void SetUp() override {
        ObjectTest::SetUp();
        strip = MakeCoded(60 * 7, 60);
        timer->SetFrameRate(30.0f);
    }
    int Frame(CSwingGate& gate) {
        Clear();
        return gate.Update(*gfx, *snd, *timer);
    }
    // The drawn cell must be the one the pose names, in the sweep square.
    void ExpectDrawnCell(CSwingGate& gate) {
        ASSERT_EQ(Frame(gate), 1);
        EXPECT_EQ(SourceAt(101, 101).x, 60 * gate.GetFrame() + 1);
        EXPECT_EQ(SourceAt(159, 159).y, 59);
    }
};

// Drawn and colliding in the same pose: before the swing, after it, and
// when a swung gate is read back from its record.
TEST_P(SwingGateTest, DrawnWhereItCollides) {
    const GateCase c = GetParam();
    CSwingGate gate;
    const RECT before = Bar(c.pivot, c.start);
    gate.SetRect(before.left, before.top, before.right, before.bottom);
    ASSERT_EQ(gate.SetDirections(c.start, c.end), 1);
    gate.SetImageId(strip);
    EXPECT_TRUE(Same(gate.GetSwingRect(), kSquare)) << Show(gate.GetSwingRect());
    EXPECT_EQ(Pose(c.pivot, gate.GetFrame()), c.start);
    ExpectDrawnCell(gate);

    gate.Trigger(nullptr);
    int frames = 0;
    while (gate.IsSwinging() && frames < 100) {
        ASSERT_EQ(Frame(gate), 1);
        ++frames;
    }
    EXPECT_GT(frames, 30);  // about 1.4 seconds
    EXPECT_LT(frames, 50);
    EXPECT_EQ(gate.GetCurrentDir(), c.end);
    EXPECT_TRUE(Same(gate.GetRect(), Bar(c.pivot, c.end))) << Show(gate.GetRect());
    EXPECT_EQ(Pose(c.pivot, gate.GetFrame()), c.end);
    ExpectDrawnCell(gate);

    ASSERT_TRUE(Write(gate));
    CSwingGate back;
    ASSERT_TRUE(Read(back, false));
    back.SetImageId(strip);
    EXPECT_TRUE(Same(back.GetSwingRect(), kSquare)) << Show(back.GetSwingRect());
    EXPECT_TRUE(Same(back.GetRect(), Bar(c.pivot, c.end)));
    EXPECT_EQ(back.GetFrame(), gate.GetFrame());
    ExpectDrawnCell(back);

    // Swung for good: a trigger sounds but moves nothing.
    back.Trigger(nullptr);
    for (int i = 0; i < 60; ++i) ASSERT_EQ(Frame(back), 1);
    EXPECT_EQ(back.GetFrame(), gate.GetFrame());
    EXPECT_TRUE(Same(back.GetRect(), Bar(c.pivot, c.end)));
}

// Its record has no room for the swing: saved in mid-swing, a gate is read
// back swung, where it will stand, and still saved in mid-swing itself.
TEST_F(SwingGateTest, ARecordTakenInMidSwingReadsBackSwung) {
    CSwingGate gate;
    gate.SetImageId(strip);
    gate.SetRect(100, 100, 110, 160);
    ASSERT_EQ(gate.SetDirections(Down, Right), 1);
    gate.Trigger(nullptr);
    for (int i = 0; i < 15; ++i) ASSERT_EQ(Frame(gate), 1);
    ASSERT_EQ(gate.IsSwinging(), 1);
    const int cell = gate.GetFrame();
    ASSERT_GT(cell, 0);
    ASSERT_LT(cell, CSwingGate::kLastFrame);
    ASSERT_TRUE(Write(gate));
    EXPECT_EQ(gate.IsSwinging(), 1);
    EXPECT_EQ(gate.GetFrame(), cell);
    EXPECT_EQ(gate.GetCurrentDir(), Down);
    EXPECT_TRUE(Same(gate.GetRect(), Bar(TopLeft, Down))) << Show(gate.GetRect());
    CSwingGate back;
    ASSERT_TRUE(Read(back, false));
    back.SetImageId(strip);
    EXPECT_EQ(back.IsSwinging(), 0);
    EXPECT_EQ(back.GetCurrentDir(), Right);
    EXPECT_TRUE(Same(back.GetRect(), Bar(TopLeft, Right))) << Show(back.GetRect());
    ExpectDrawnCell(back);
    EXPECT_EQ(Pose(TopLeft, back.GetFrame()), Right);
}

INSTANTIATE_TEST_SUITE_P(QuarterTurns, SwingGateTest,
                         ::testing::Values(GateCase{Up, Right, BottomLeft}, GateCase{Right, Up, BottomLeft},
                                           GateCase{Up, Left, BottomRight}, GateCase{Left, Up, BottomRight},
                                           GateCase{Right, Down, TopLeft}, GateCase{Down, Right, TopLeft},
                                           GateCase{Down, Left, TopRight}, GateCase{Left, Down, TopRight}),
                         [](const ::testing::TestParamInfo<GateCase>& info) {
                             return "From" + std::to_string(info.param.start) + "To" + std::to_string(info.param.end);
                         });

using SwingGateRecord = ObjectTest;

TEST_F(SwingGateRecord, UpToRightStartsAtTheLastCell) {
    CSwingGate gate;
    gate.SetRect(100, 100, 110, 160);
    ASSERT_EQ(gate.SetDirections(Up, Right), 1);
    EXPECT_EQ(gate.IsReverse(), 1);
    EXPECT_EQ(gate.GetFrame(), 6);
    gate.FinishSwing();
    EXPECT_TRUE(Same(gate.GetRect(), {100, 150, 160, 160}));
    // A second finish changes nothing.
    gate.FinishSwing();
    EXPECT_TRUE(Same(gate.GetRect(), {100, 150, 160, 160}));
}

TEST_F(SwingGateRecord, CodesThatAreNoQuarterTurnAreRefused) {
    const int pairs[][3] = {{1, 1, 1}, {1, 3, 1}, {2, 4, 2}, {0, 2, 0}, {5, 2, 5}, {1, 2, 3}};
    for (const auto& p : pairs) {
        CSwingGate gate;
        gate.SetRect(100, 100, 110, 160);
        ASSERT_TRUE(Write(gate));
        // Patch the three codes at the record's end.
        auto bytes = Bytes("a.rec");
        const std::size_t n = bytes.size();
        for (int i = 0; i < 3; ++i) {
            bytes[n - 6 + 2 * i] = static_cast<uint8_t>(p[i]);
            bytes[n - 5 + 2 * i] = 0;
        }
        PutBytes("a.rec", bytes, n);
        CSwingGate back;
        EXPECT_FALSE(Read(back, false)) << p[0] << " " << p[1] << " " << p[2];
    }
    CSwingGate blind;
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);
}

}  // namespace
