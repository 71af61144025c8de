#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ObjectFixture.h"
#include "objects/CrumblingPlatform.h"
#include "objects/PushableBlock.h"
#include "objects/Shuttle.h"
#include "objects/SinkingPlatform.h"
#include "objects/SlidingPlatform.h"
#include "objects/Springboard.h"
#include "objects/TimedBlock.h"
#include "world/LevelFactory.h"

namespace {

using objtest::ObjectTest;

struct MoverKind {
    const char* name;
    int type;
    int extension;  // bytes after the base record
};

// Usable kinds carry the usable record between the actor's and their own.
const MoverKind kKinds[] = {
    {"moving block", TypeMovingBlock, 14},   {"hanging bar", TypeHangingBar, 14},
    {"crumbling platform", TypeCrumblingPlatform, 8}, {"timed block", TypeTimedBlock, 6},
    {"springboard", TypeSpringboard, 2},      {"sliding platform", TypeSlidingPlatform, 8},
    {"sinking platform", TypeSinkingPlatform, 8}, {"pushable block", TypePushableBlock, 0},
};

class MoverRecords : public ObjectTest {};

// Every kind comes from the level factory by its tag, writes its tag first,
// reads its own record back, and refuses every shortened copy of it.
TEST_F(MoverRecords, FactoryMadeRecordsRoundTripAndRefuseTruncation) {
    for (const MoverKind& k : kKinds) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<CActor> actor = CreateLevelActor(k.type);
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(actor->GetType(), k.type);
        actor->SetRect(10, 20, 50, 45);
        actor->SetMoveAxis(AxisHorizontal);
        actor->SetDirection(1);
        actor->SetMoveRange(5, 400);
        actor->SetSoundName("door_move.wav");
        ASSERT_TRUE(Write(*actor));
        const auto bytes = Bytes("a.rec");
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(bytes[0] | bytes[1] << 8, k.type);

        std::unique_ptr<CActor> plain = CreateLevelActor(TypeWall);
        ASSERT_TRUE(Write(*plain));
        const std::size_t base = Bytes("a.rec").size() + std::string("door_move.wav").size();
        const bool usable = dynamic_cast<CUsableActor*>(actor.get()) != nullptr;
        if (!usable) {
            EXPECT_EQ(bytes.size(), base + k.extension);
        }

        PutBytes("a.rec", bytes, bytes.size());
        std::unique_ptr<CActor> back = CreateLevelActor(k.type);
        ASSERT_TRUE(Read(*back, false));
        EXPECT_TRUE(objtest::Same(back->GetRect(), {10, 20, 50, 45}));
        EXPECT_EQ(back->GetMoveAxis(), AxisHorizontal);
        EXPECT_EQ(back->GetSoundName(), "door_move.wav");
        if (k.extension >= 8 && k.type != TypeCrumblingPlatform) {  // these keep the range
            EXPECT_EQ(back->GetMoveMin(), 5);
            EXPECT_EQ(back->GetMoveMax(), 400);
        }
        for (std::size_t cut = 2; cut < bytes.size(); ++cut) {
            PutBytes("a.rec", bytes, cut);
            std::unique_ptr<CActor> part = CreateLevelActor(k.type);
            EXPECT_FALSE(Read(*part, false)) << "cut at " << cut;
        }
    }
}

// A non-finite float in a stored timer is refused like a short record.
TEST_F(MoverRecords, ANonFiniteTimerIsRefused) {
    const int kinds[] = {TypeMovingBlock, TypeCrumblingPlatform, TypeTimedBlock};
    for (const int type : kinds) {
        std::unique_ptr<CActor> actor = CreateLevelActor(type);
        ASSERT_TRUE(Write(*actor));
        auto bytes = Bytes("a.rec");
        // The float is the last field of each of these records: make it NaN.
        bytes[bytes.size() - 4] = 0x00;
        bytes[bytes.size() - 3] = 0x00;
        bytes[bytes.size() - 2] = 0xC0;
        bytes[bytes.size() - 1] = 0x7F;
        PutBytes("a.rec", bytes, bytes.size());
        std::unique_ptr<CActor> back = CreateLevelActor(type);
        EXPECT_FALSE(Read(*back, false)) << "type " << type;
    }
}

}  // namespace
