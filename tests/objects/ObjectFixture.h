#pragma once

// The running game on the headless platform gives real engines; the objects
// under test are driven directly, outside any level. Pictures made here code
// every pixel with its own position, so what a draw took from where can be
// read back from the back buffer.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actors/ActionMenu.h"
#include "actors/Actor.h"
#include "actors/RecordFixture.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "platform/Surface16.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"
#include "support/Harness.h"

namespace objtest {

// A drawn pixel's source position in a coded picture.
struct Source {
    int x = -1;
    int y = -1;
};

class ObjectTest : public RecordTest {
protected:
    static void SetUpTestSuite() {
        harness = new harness::Harness();
        ASSERT_EQ(harness->Start(), harness::kRunning);
    }
    static void TearDownTestSuite() {
        delete harness;
        harness = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(harness, nullptr);
        ASSERT_TRUE(harness->HasGame());
        game = &harness->Game();
        gfx = game->graphics;
        snd = game->sound;
        timer = game->frameTimer;
        timer->SetFrameRate(30.0f);
        gfx->ClearBackBuffer(0);
    }
    void TearDown() override {
        for (int id : images) gfx->FreeImage(id);
        for (int id : sounds) snd->FreeSound(id);
    }

    // Pixel (x, y) holds (x << 6 | y) + 1, so 0 stays free for the cleared
    // buffer; x below 1023, y below 64.
    int MakeCoded(int width, int height) {
        const int id = gfx->CreateBlankImage(width, height);
        EXPECT_NE(id, -1);
        plat::Surface16* s = gfx->FindImage(id)->GetSurface();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) s->SetPixel(x, y, static_cast<uint16_t>(((x << 6) | y) + 1));
        images.push_back(id);
        return id;
    }
    static Source Decode(uint16_t v) {
        if (v == 0) return {};
        return {(v - 1) >> 6, (v - 1) & 63};
    }
    uint16_t At(int x, int y) const { return gfx->GetBackBuffer()->Pixel(x, y); }
    Source SourceAt(int x, int y) const { return Decode(At(x, y)); }
    // The smallest rectangle holding every drawn pixel; empty when none.
    RECT Drawn() const {
        const plat::Surface16* b = gfx->GetBackBuffer();
        RECT r{640, 480, 0, 0};
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (b->Pixel(x, y) != 0) {
                    r.left = std::min<int>(r.left, x);
                    r.top = std::min<int>(r.top, y);
                    r.right = std::max<int>(r.right, x + 1);
                    r.bottom = std::max<int>(r.bottom, y + 1);
                }
        if (r.right == 0) return {};
        return r;
    }
    void Clear() { gfx->ClearBackBuffer(0); }

    int Sound(const std::string& name) {
        const int id = snd->LoadSound(name);
        EXPECT_NE(id, -1) << name;
        sounds.push_back(id);
        return id;
    }
    int Calls(const std::string& call, const std::string& name) const {
        int n = 0;
        for (const auto& c : harness->SoundLog())
            if (c.call == call && c.name == name) ++n;
        return n;
    }
    int Plays(const std::string& name) const { return harness->CountPlays(name); }

    // A menu of n entries with entry `selected` highlighted (-1 none).
    std::unique_ptr<CActionMenu> Menu(int n, int selected) {
        auto menu = std::make_unique<CActionMenu>();
        for (int i = 0; i < n; ++i) menu->AddItem("entry " + std::to_string(i), MenuItemEnabled);
        menu->Reset();
        if (selected < 0) {
            // Nothing selectable: no highlight.
            for (int i = 0; i < n; ++i) menu->SetItemState(i, MenuItemDisabled);
            menu->Reset();
        }
        for (int i = 0; i < selected; ++i) menu->SelectNext();
        return menu;
    }

    bool Write(CActor& actor) {
        return WriteFile("a.rec", [&](CRecordFile& out) { return actor.Serialize(out, 1, nullptr, nullptr) == 1; });
    }
    // Reads the record back past the type tag, with the engines or without.
    bool Read(CActor& actor, bool engines = true) {
        return ReadFile("a.rec", [&](CRecordFile& in) {
            return in.Skip(2) && actor.Serialize(in, 0, engines ? gfx : nullptr, engines ? snd : nullptr) == 1;
        });
    }

    static inline harness::Harness* harness = nullptr;
    CGame* game = nullptr;
    CGraphicsEngine* gfx = nullptr;
    CSoundEngine* snd = nullptr;
    CFrameTimer* timer = nullptr;
    std::vector<int> images;
    std::vector<int> sounds;
};

inline bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::string Show(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

}  // namespace objtest
