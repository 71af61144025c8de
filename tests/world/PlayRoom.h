#pragma once

// A one-room level built in code on the headless game, stepped at a fixed
// frame time of 1/32 s so that every speed moves by an exact float.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/ActionMenu.h"
#include "actors/UsableActor.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
#include "objects/PickupItem.h"
#include "shell/Game.h"
#include "support/Harness.h"
#include "world/Hero.h"

namespace worldtest {

constexpr float kFrameTime = 1.0f / 32.0f;

// Scan codes of the default keys.
constexpr int kUp = 200, kDown = 208, kLeft = 203, kRight = 205, kJump = 57, kAction = 56, kInventory = 15;
constexpr int kReturn = 28, kEscape = 1, kF4 = 62;

// An actor of any type with no behaviour of its own, counting what is done to it.
class ProbeActor : public CActor {
public:
    explicit ProbeActor(int actorType, RECT r = {}) {
        type = actorType;
        SetRect(r.left, r.top, r.right, r.bottom);
        SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    }
    void OnContact(CActor*, CFrameTimer*) override { ++contacts; }
    int Trigger(CActor* source) override {
        ++triggers;
        lastSource = source;
        return answer;
    }
    // Moves by stepY pixels in every update, as a moving block would.
    int Update(CGraphicsEngine&, CSoundEngine&, CFrameTimer&) override {
        ++updates;
        if (stepY != 0) {
            SetRect(bounds.left, bounds.top + stepY, bounds.right, bounds.bottom + stepY);
            SetPosition(posX, posY + stepY);
        }
        return 1;
    }
    void SetAxis(int16_t axis, int16_t dir) {
        moveAxis = axis;
        direction = dir;
    }
    int contacts = 0;
    int triggers = 0;
    int updates = 0;
    int answer = 0;
    int stepY = 0;
    CActor* lastSource = nullptr;
};

// A usable object of any type (levers, doors, menu objects).
class ProbeUsable : public CUsableActor {
public:
    explicit ProbeUsable(int actorType, RECT r = {}) {
        type = actorType;
        SetRect(r.left, r.top, r.right, r.bottom);
        SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    }
    int Trigger(CActor*) override {
        ++triggers;
        return answer;
    }
    int Activate() override {
        ++activations;
        return activateAnswer >= -1 ? activateAnswer : CUsableActor::Activate();
    }
    int Update(CGraphicsEngine&, CSoundEngine&, CFrameTimer&) override { return 1; }
    int triggers = 0;
    int activations = 0;
    int answer = 0;
    int activateAnswer = -2;  // below -1: the base behaviour
};

class PlayRoom : public ::testing::Test {
protected:
    static harness::Options WithSound(bool sound) {
        harness::Options o;
        o.soundDevice = sound;
        return o;
    }

    explicit PlayRoom(bool sound = false) : h(WithSound(sound)) {}

    void SetUp() override {
        ASSERT_EQ(h.Start(), harness::kRunning);
        g = &h.Game();
        g->ReleaseLevel();
        if (g->hero == nullptr) {
            g->hero = new CHero;
            g->hero->SetSoundEnabled(g->soundEnabled);
        }
        hero = g->hero;
        Place(100.0f, 100.0f, HeroStanding);
        ASSERT_EQ(hero->LoadResources(*g->graphics, *g->sound), 1);
        g->roomCount = 1;
        g->currentRoom = 0;
        g->roomBackgrounds[0] = g->graphics->LoadImage("loading.jpg");
        ASSERT_NE(g->roomBackgrounds[0], -1);
        g->enteringEffectOn = 0;
        g->state = StatePlay;
        g->level = 1;
        g->fallDistance = 0.0f;
        g->ceilingBump = 0.0f;
    }

    void Place(float x, float y, int heroState) {
        hero->SetState(heroState);
        const int l = static_cast<int>(x), t = static_cast<int>(y);
        hero->SetRect(l, t, l + 17, t + 30);
        hero->SetPosition(x, y);
    }
    void Wall(int left, int top, int right, int bottom) { ASSERT_EQ(g->AddWallRect(0, left, right, top, bottom), 1); }
    // A floor whose top is 1 pixel under a hero standing at y.
    void FloorUnder(float y) { Wall(0, static_cast<int>(y) + 31, 640, static_cast<int>(y) + 60); }

    template <class T>
    T* Add(std::unique_ptr<T> actor, int room = 0) {
        T* raw = actor.get();
        EXPECT_EQ(g->roomActors[room].Add(actor.release()), 1);
        return raw;
    }
    ProbeActor* AddProbe(int type, RECT r, int room = 0) { return Add(std::make_unique<ProbeActor>(type, r), room); }

    CActionMenu* AddMenu(std::vector<std::pair<std::string, int>> entries) {
        auto* menu = new CActionMenu;
        menu->SetBackgroundImage(g->actionMenuImage);
        for (auto& [text, st] : entries) menu->AddItem(text, st);
        g->actionMenus.Add(menu);
        return menu;
    }

    void Hold(int key) { h.PressKey(key); }
    void Let(int key) { h.ReleaseKey(key); }
    // Opens the target's menu with the action key and takes its first entry
    // with Return, a frame each.
    void TakeFirstMenuEntry() {
        Hold(kAction);
        h.Step();
        Let(kAction);
        ASSERT_EQ(hero->GetState(), HeroInMenu);
        Hold(kReturn);
        h.Step();
        Let(kReturn);
    }
    // The names of what the hero carries, in order.
    std::vector<std::string> Carried() const {
        std::vector<std::string> names;
        for (int i = 0; i < g->carriedRooms.GetCount(); ++i) {
            CPickupItem* item = g->GetCarriedItem(i);
            names.push_back(item != nullptr ? item->GetName() : "?");
        }
        return names;
    }

    // One play frame at 1/32 s; answers UpdateLevel's result.
    int Frame() {
        g->frameTimer->SetFrameRate(32.0f);
        g->input->Update();
        return g->UpdateLevel();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_EQ(Frame(), 1) << "frame " << i;
    }

    RECT HeroRect() const { return hero->GetRect(); }

    harness::Harness h;
    CGame* g = nullptr;
    CHero* hero = nullptr;
};

}  // namespace worldtest
