#pragma once

// Hazards driven directly at a fixed 1/32 s frame, so that every speed moves
// by an exact float, with a hero to hurt.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "ObjectFixture.h"
#include "world/Hero.h"

namespace objtest {

constexpr float kFrame = 1.0f / 32.0f;

class HazardTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        timer->SetFrameRate(32.0f);
        hero.SetEnergy(100.0f);
    }

    // n updates; false at the first that fails.
    bool Frames(CActor& actor, int n) {
        for (int i = 0; i < n; ++i)
            if (actor.Update(*gfx, *snd, *timer) != 1) return false;
        return true;
    }

    // The listener on the actor's corner: full volume.
    static void Near(CActor& actor) {
        const RECT r = actor.GetRect();
        actor.SetListenerPoint(r.right, r.bottom);
    }
    // Far beyond earshot.
    static void Far(CActor& actor) {
        const RECT r = actor.GetRect();
        actor.SetListenerPoint(r.right + 600, r.bottom);
    }

    float Lost() const { return 100.0f - hero.GetEnergy(); }

    // Writes the actor, then checks that every cut-off copy of its record
    // fails to read into a fresh actor while the whole one reads.
    void ExpectTruncationsFail(CActor& actor, const std::function<std::unique_ptr<CActor>()>& make) {
        ASSERT_TRUE(Write(actor));
        const std::vector<uint8_t> whole = Bytes("a.rec");
        ASSERT_GT(whole.size(), 2u);
        for (std::size_t n = 0; n < whole.size(); ++n) {
            PutBytes("a.rec", whole, n);
            auto fresh = make();
            EXPECT_FALSE(Read(*fresh, false)) << "cut at " << n << " of " << whole.size();
        }
        PutBytes("a.rec", whole, whole.size());
        auto fresh = make();
        EXPECT_TRUE(Read(*fresh, false));
    }

    CHero hero;
};

}  // namespace objtest
