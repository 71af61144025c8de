// The input engine on scripted devices: key states, buttons, the software
// cursor, GetFirstKeyDown, lost devices and missing ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "input/InputEngine.h"
#include "platform/HeadlessPlatform.h"

namespace {

// Runs a CInputEngine on scripted devices. A test changes the device state through Keys() or
// Mouse(), calls Update to let the engine read it, and then asks the engine. Without that Update
// the engine still answers from its previous read.
class InputEngineTest : public testing::Test {
protected:
    // Builds platform and engine without creating a device; passing false leaves the platform
    // without a mouse. A failed ASSERT in here ends only this helper, not the test that called it.
    void MakeEngine(bool mouse = true) {
        plat::HeadlessPlatform::Options options;
        options.mouse = mouse;
        host = std::make_unique<plat::HeadlessPlatform>(options);
        engine = std::make_unique<CInputEngine>(*host);
        ASSERT_EQ(engine->Init(nullptr, host.get()), 1);
    }
    // The shell's start: Init, then both devices, answers ignored.
    void Start() {
        MakeEngine();
        engine->CreateDevice(DeviceKeyboard);
        engine->CreateDevice(DeviceMouse);
    }
    plat::HeadlessKeyboard& Keys() const { return *host->GetKeyboard(); }
    plat::HeadlessMouse& Mouse() const { return *host->GetMouse(); }
    // Reads the software cursor the engine keeps, not a position held by the mouse device.
    POINT Cursor() const {
        POINT p;
        engine->GetCursorPos(&p);
        return p;
    }

    // Declared before the engine and so destroyed after it, because the engine is built on a
    // reference to this platform.
    std::unique_ptr<plat::HeadlessPlatform> host;
    std::unique_ptr<CInputEngine> engine;
};

TEST_F(InputEngineTest, KeysReadAsTheyWereAtTheLastUpdate) {
    Start();
    Keys().SetKey(57, true);
    EXPECT_EQ(engine->IsKeyDown(57), 0);  // not read yet
    // Reading does not use up a key: it stays down at every Update until the device reports it
    // released.
    for (int frame = 0; frame < 3; ++frame) {
        engine->Update();
        EXPECT_EQ(engine->IsKeyDown(57), 1) << frame;  // held: down every frame
        EXPECT_EQ(engine->IsKeyDown(56), 0);
    }
    Keys().SetKey(57, false);
    engine->Update();
    EXPECT_EQ(engine->IsKeyDown(57), 0);
}

TEST_F(InputEngineTest, CodesFromTwoHundredFiftySixOnAreNeverDown) {
    Start();
    // Every valid code is held, so an index that wrapped round, such as 256 to 0, would read as
    // down and fail the test.
    for (int code = 0; code < 256; ++code) Keys().SetKey(code, true);
    engine->Update();
    EXPECT_EQ(engine->IsKeyDown(255), 1);
    // The code is unsigned, so a negative number passed by mistake arrives as a huge one, -1 as
    // 0xFFFFFFFF, and has to be rejected by the same limit.
    for (uint32_t code : {256u, 300u, 1000u, 0x80000000u, 0xFFFFFFFFu}) EXPECT_EQ(engine->IsKeyDown(code), 0) << code;
}

TEST_F(InputEngineTest, FirstKeyDownIsTheLowestCode) {
    Start();
    engine->Update();
    EXPECT_EQ(engine->GetFirstKeyDown(), -1);
    struct Case {
        int a;
        int b;
        int first;
    };
    // The order in which the keys go down does not matter: 17 and then 1 gives 1. Code 0 counts as
    // a key like the others, which is why "none" is -1 and not 0.
    const Case cases[] = {{56, 57, 56}, {17, 1, 1}, {255, 200, 200}, {0, 42, 0}};
    for (const Case& c : cases) {
        // Clears the keys of the case before, which could otherwise be lower than the ones
        // expected here.
        Keys().ReleaseAll();
        Keys().SetKey(c.a, true);
        Keys().SetKey(c.b, true);
        engine->Update();
        EXPECT_EQ(engine->GetFirstKeyDown(), c.first);
    }
}

TEST_F(InputEngineTest, ButtonsAreHeldStates) {
    Start();
    Mouse().SetButton(MouseButtonLeft, true);
    engine->Update();
    EXPECT_EQ(engine->IsLeftButtonDown(), 1);
    EXPECT_EQ(engine->IsRightButtonDown(), 0);
    // A second read with nothing changed still reports the button as down.
    engine->Update();
    EXPECT_EQ(engine->IsLeftButtonDown(), 1);
    Mouse().SetButton(MouseButtonLeft, false);
    Mouse().SetButton(MouseButtonRight, true);
    Mouse().SetButton(MouseButtonMiddle, true);
    engine->Update();
    EXPECT_EQ(engine->IsLeftButtonDown(), 0);
    EXPECT_EQ(engine->IsRightButtonDown(), 1);
    EXPECT_EQ(engine->IsMiddleButtonDown(), 1);
}

TEST_F(InputEngineTest, CursorStartsAtItsPlaceAndStaysOnTheScreenEdgesIncluded) {
    Start();
    EXPECT_EQ(Cursor().x, 310);
    EXPECT_EQ(Cursor().y, 270);
    struct Case {
        int dx, dy, x, y;
    };
    // Each row starts where the one before ended. From (310, 270), -1000 stops at 0, then +1000 at
    // 640. From (640, 480), (-5, -5) gives (635, 475). The limits 640 and 480 are themselves
    // reachable, and the last row checks that a huge movement does not overflow past the edge.
    const Case cases[] = {
        {-1000, 0, 0, 270},  {1000, 0, 640, 270},  {0, -1000, 640, 0},   {0, 5000, 640, 480},
        {-5, -5, 635, 475},  {5, 5, 640, 480},     {-2147483647, 0, 0, 480},
    };
    for (const Case& c : cases) {
        Mouse().Move(c.dx, c.dy);
        engine->Update();
        EXPECT_EQ(Cursor().x, c.x) << c.dx << "," << c.dy;
        EXPECT_EQ(Cursor().y, c.y) << c.dx << "," << c.dy;
    }
}

TEST_F(InputEngineTest, AMovementIsHandedOutOnceEvenWithTwoReadsInAFrame) {
    Start();
    Mouse().Move(7, -3);
    // This read takes the movement, 310 + 7 and 270 - 3; the second one finds none left, so the
    // cursor does not move twice.
    engine->Update();
    engine->Update();  // the play frame reads once more
    EXPECT_EQ(Cursor().x, 317);
    EXPECT_EQ(Cursor().y, 267);
}

TEST_F(InputEngineTest, SetCursorPosAndClipRect) {
    Start();
    EXPECT_EQ(engine->SetCursorPos(100, 200), 1);
    // An answer of 0 does not mean that nothing happened: the cursor still goes to the nearest
    // allowed place, (640, 0).
    EXPECT_EQ(engine->SetCursorPos(700, -4), 0);
    EXPECT_EQ(Cursor().x, 640);
    EXPECT_EQ(Cursor().y, 0);
    // A rectangle reaching beyond the screen and one whose right edge lies left of its left edge
    // are both refused.
    EXPECT_EQ(engine->SetClipRect(RECT{0, 0, 641, 480}), 0);
    EXPECT_EQ(engine->SetClipRect(RECT{100, 100, 50, 200}), 0);
    EXPECT_EQ(engine->SetClipRect(RECT{100, 100, 200, 200}), 1);
    // The cursor stands at (640, 0), outside the new rectangle. This movement would take it far
    // past the left and bottom edges, so it stops at (100, 200), and the bottom value 200 itself
    // is allowed.
    Mouse().Move(-1000, 1000);
    engine->Update();
    EXPECT_EQ(Cursor().x, 100);
    EXPECT_EQ(Cursor().y, 200);
}

TEST_F(InputEngineTest, ALostDeviceReadsUpOnceAndIsTakenBack) {
    Start();
    Keys().SetKey(28, true);
    Mouse().SetButton(MouseButtonLeft, true);
    engine->Update();
    ASSERT_EQ(engine->IsKeyDown(28), 1);
    Keys().Unacquire();  // another program took them
    Mouse().Unacquire();
    Mouse().Move(50, 0);
    // This Update finds both devices lost. It reports everything as up, leaves the cursor where it
    // was despite the scripted 50, and acquires the devices again for the next read.
    engine->Update();
    EXPECT_EQ(engine->IsKeyDown(28), 0);
    EXPECT_EQ(engine->IsLeftButtonDown(), 0);
    EXPECT_EQ(Cursor().x, 310);
    EXPECT_TRUE(Keys().IsAcquired());
    EXPECT_TRUE(Mouse().IsAcquired());
    // The key and the button were held in the script all along, so they read as down again as soon
    // as a read succeeds.
    engine->Update();
    EXPECT_EQ(engine->IsKeyDown(28), 1);
    EXPECT_EQ(engine->IsLeftButtonDown(), 1);
}

TEST_F(InputEngineTest, AcquireAndUnacquireReachBothDevices) {
    Start();
    EXPECT_TRUE(Keys().IsAcquired());
    EXPECT_TRUE(Mouse().IsAcquired());
    EXPECT_EQ(engine->Unacquire(), 1);
    EXPECT_FALSE(Keys().IsAcquired());
    EXPECT_FALSE(Mouse().IsAcquired());
    EXPECT_EQ(engine->Acquire(), 1);
    EXPECT_TRUE(Keys().IsAcquired());
    EXPECT_TRUE(Mouse().IsAcquired());
    // A device kind the engine does not know is refused with 0.
    EXPECT_EQ(engine->CreateDevice(7), 0);
}

TEST_F(InputEngineTest, AMissingMouseLeavesTheGameWithoutAnyInput) {
    MakeEngine(false);
    EXPECT_EQ(engine->CreateDevice(DeviceKeyboard), 1);
    // A mouse that cannot be made undoes the keyboard as well, so from here on the engine has no
    // device at all.
    EXPECT_EQ(engine->CreateDevice(DeviceMouse), 0);
    // The keyboard made before went with it, and nothing can be made now.
    EXPECT_FALSE(Keys().IsAcquired());
    EXPECT_EQ(engine->CreateDevice(DeviceKeyboard), 0);
    Keys().SetKey(57, true);
    // Without devices Update can still be called: keys and buttons read as up and the cursor keeps
    // its starting place.
    engine->Update();
    EXPECT_EQ(engine->IsKeyDown(57), 0);
    EXPECT_EQ(engine->GetFirstKeyDown(), -1);
    EXPECT_EQ(engine->IsLeftButtonDown(), 0);
    EXPECT_EQ(Cursor().x, 310);
    EXPECT_EQ(Cursor().y, 270);
    // Acquire and Shutdown still answer 1 with no device to work on.
    EXPECT_EQ(engine->Acquire(), 1);
    EXPECT_EQ(engine->Shutdown(), 1);
}

}  // namespace

namespace {

TEST_F(InputEngineTest, APressIsSeenOnceAtTheReadWhereTheButtonWentDown) {
    Start();
    Mouse().SetButton(0, true);
    engine->Update();
    // "Pressed" means down at this read and up at the one before, whereas "down" lasts as long as
    // the button is held.
    EXPECT_EQ(engine->IsLeftButtonPressed(), 1);
    for (int i = 0; i < 3; ++i) {
        engine->Update();
        EXPECT_EQ(engine->IsLeftButtonDown(), 1);
        EXPECT_EQ(engine->IsLeftButtonPressed(), 0) << "held at read " << i;
    }
    Mouse().SetButton(0, false);
    Mouse().SetButton(1, true);
    engine->Update();
    // Letting go is not a press. The right button went down in the same read, and each button is
    // compared with its own earlier state.
    EXPECT_EQ(engine->IsLeftButtonPressed(), 0);
    EXPECT_EQ(engine->IsRightButtonPressed(), 1);
    Mouse().SetButton(0, true);
    engine->Update();
    EXPECT_EQ(engine->IsLeftButtonPressed(), 1) << "a new press";
    EXPECT_EQ(engine->IsRightButtonPressed(), 0);
}

TEST_F(InputEngineTest, AnAbsolutePointerPutsTheCursorWhereItStands) {
    Start();
    Mouse().MoveTo(100, 200);
    engine->Update();
    EXPECT_EQ(Cursor().x, 100);
    EXPECT_EQ(Cursor().y, 200);
    // A position is applied once, like a movement. Putting it back at each read would undo any
    // other change to the cursor.
    engine->Update();  // no movement since: the cursor stays
    EXPECT_EQ(Cursor().x, 100);
    Mouse().MoveTo(700, -5);
    engine->Update();
    EXPECT_EQ(Cursor().x, 640);
    EXPECT_EQ(Cursor().y, 0);
    // Relative movement goes on from there.
    Mouse().Move(-40, 30);
    // Counting goes on from the clamped place (640, 0), not from the (700, -5) that was asked for:
    // 640 - 40 is 600 and 0 + 30 is 30.
    engine->Update();
    EXPECT_EQ(Cursor().x, 600);
    EXPECT_EQ(Cursor().y, 30);
}

TEST_F(InputEngineTest, LastErrorTellsOfAMissingOrLostDevice) {
    Start();
    EXPECT_STREQ(engine->GetLastError(), "");
    Keys().Unacquire();
    // The loss is noticed by the Update that tries to read, and the message outlasts the keyboard
    // being taken back in that same call.
    engine->Update();
    EXPECT_STREQ(engine->GetLastError(), "The keyboard was lost.");

    MakeEngine(false);
    engine->CreateDevice(DeviceKeyboard);
    EXPECT_EQ(engine->CreateDevice(DeviceMouse), 0);
    EXPECT_STREQ(engine->GetLastError(), "The mouse cannot be used.");
}

}  // namespace
