#pragma once

// Objects under test on the running game's engines, each test on a cleared
// back buffer. Pictures made here code every pixel with its own position, so
// what a draw took from where can be read back from the back buffer.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actors/ActionMenu.h"
#include "graphics/GraphicsEngine.h"
#include "platform/Surface16.h"
#include "support/EngineFixture.h"

namespace objtest {

// A drawn pixel's source position in a coded picture.
struct Source {
    int x = -1;
    int y = -1;
};

class ObjectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        if (HasFatalFailure()) return;
        gfx->ClearBackBuffer(0);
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
    // The smallest rectangle of the screen holding every (x, y) where marked
    // answers true; empty when none.
    template <class Marked>
    static RECT BoundsOf(Marked marked) {
        RECT r{640, 480, 0, 0};
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (marked(x, y)) {
                    r.left = std::min<int>(r.left, x);
                    r.top = std::min<int>(r.top, y);
                    r.right = std::max<int>(r.right, x + 1);
                    r.bottom = std::max<int>(r.bottom, y + 1);
                }
        if (r.right == 0) return {};
        return r;
    }
    // The smallest rectangle holding every drawn pixel; empty when none.
    RECT Drawn() const {
        const plat::Surface16* b = gfx->GetBackBuffer();
        return BoundsOf([b](int x, int y) { return b->Pixel(x, y) != 0; });
    }
    void Clear() { gfx->ClearBackBuffer(0); }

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
};

inline bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::string Show(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

}  // namespace objtest
