// The main menu, the credits picture, the cursor and the hot spots.
#include <gtest/gtest.h>

#include <string>

#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "platform/Files.h"
#include "platform/PictureDecode.h"
#include "platform/Surface16.h"
#include "shell/Game.h"
#include "support/Harness.h"

namespace {

// One menu button: its hot spot on the screen and the picture laid over the background there while
// the cursor is on it.
struct Button {
    const char* name;
    RECT spot;
    const char* hover;
};

// The order is that of the game's hot spots, so an index into this table can be compared directly
// with the result of FindHotSpot.
constexpr Button kButtons[5] = {
    {"NewGame", {269, 266, 384, 287}, "mm_newgame.png"},
    {"LoadGame", {266, 289, 385, 310}, "mm_loadgame.png"},
    {"Controls", {278, 314, 369, 334}, "mm_controls.png"},
    {"Credits", {283, 339, 364, 359}, "mm_credits.png"},
    {"Exit", {301, 365, 347, 386}, "mm_exit.png"},
};
constexpr int kNewGame = 0, kLoadGame = 1, kCredits = 3, kExit = 4;

// A point 4 pixels in from the top left corner, since the edges themselves do not count as inside.
// For the new game button that is (273, 270).
POINT Inside(const RECT& r) { return POINT{r.left + 4, r.top + 4}; }

// Decodes a picture from the game's cache folder, to serve as the expected image. A failed load is
// recorded but does not stop the test, so callers that rely on the size check it themselves.
plat::Picture Cached(const harness::Harness& h, const std::string& name) {
    plat::Picture picture;
    EXPECT_TRUE(plat::LoadPicture(h.Dir() + "cache1/" + name, picture)) << name;
    return picture;
}

class MainMenu : public testing::Test {
protected:
    // Starts the game and runs one frame, so each test begins in a running main menu.
    void SetUp() override {
        ASSERT_EQ(h.Start(), harness::kRunning);
        h.Step();
        ASSERT_EQ(h.State(), StateMainMenu);
    }

    // Moves the cursor onto the button and runs the frame in which the menu notices it.
    void HoverOver(int button) {
        const POINT p = Inside(kButtons[button].spot);
        h.MoveMouseTo(p.x, p.y);
        h.Step();
    }

    harness::Harness h;
};

TEST_F(MainMenu, DrawsTheBackgroundAndTheHoveredButtonsPicture) {
    const plat::Picture background = Cached(h, "main_menu.jpg");
    ASSERT_EQ(background.width, 640);
    // Away from every button the background shows unchanged.
    h.MoveMouseTo(20, 20);
    h.Step();
    const RECT& spot = kButtons[kCredits].spot;
    // The screen holds 16-bit pixels, so the decoded picture is reduced the same way before the
    // two are compared.
    for (int y = spot.top; y < spot.bottom; ++y)
        for (int x = spot.left; x < spot.right; ++x)
            ASSERT_EQ(h.RawPixel(x, y), plat::Rgb565FromArgb(background.At(x, y))) << x << "," << y;

    // Hovered: the button's picture lies over it, keyed by white; the cursor
    // covers its own 24 x 24 square at the cursor.
    HoverOver(kCredits);
    const plat::Picture hover = Cached(h, "mm_credits.png");
    const POINT cursor = Inside(spot);
    int changed = 0;
    for (int y = 0; y < hover.height; ++y) {
        for (int x = 0; x < hover.width; ++x) {
            const int sx = spot.left + x, sy = spot.top + y;
            // The cursor is drawn over the button, so its square is left out of the comparison.
            if (sx >= cursor.x && sx < cursor.x + 24 && sy >= cursor.y && sy < cursor.y + 24) continue;
            const uint16_t pixel = plat::Rgb565FromArgb(hover.At(x, y));
            // The white key is tested after the reduction to 16 bits, so nearly white colours that
            // end up as the same value let the background through too.
            const uint16_t expected = pixel == plat::Rgb565(255, 255, 255)
                                          ? plat::Rgb565FromArgb(background.At(sx, sy))
                                          : pixel;
            ASSERT_EQ(h.RawPixel(sx, sy), expected) << sx << "," << sy;
            if (expected != plat::Rgb565FromArgb(background.At(sx, sy))) ++changed;
        }
    }
    // Without this, a hover picture that was all white or never drawn could pass, as every
    // expected pixel would equal the background.
    EXPECT_GT(changed, 0);
    EXPECT_EQ(h.Game().cursorOverHotSpot, 1);
}

TEST_F(MainMenu, CursorShowsItsHoverFrameOnlyOverAButton) {
    const plat::Picture hand = Cached(h, "hand.png");
    // The cursor picture holds two frames side by side, so frame 1 starts at half its width. White
    // pixels are transparent and skipped; a single other pixel that differs means no match.
    auto cursorMatches = [&](int frame, POINT at) {
        for (int y = 0; y < hand.height; ++y)
            for (int x = 0; x < hand.width / 2; ++x) {
                const uint32_t p = hand.At(frame * (hand.width / 2) + x, y);
                if (plat::Rgb565FromArgb(p) == plat::Rgb565(255, 255, 255)) continue;
                if (h.RawPixel(at.x + x, at.y + y) != plat::Rgb565FromArgb(p)) return false;
            }
        return true;
    };
    h.MoveMouseTo(100, 100);
    h.Step();
    EXPECT_TRUE(cursorMatches(0, POINT{100, 100}));
    HoverOver(kExit);
    EXPECT_TRUE(cursorMatches(1, Inside(kButtons[kExit].spot)));

    // Hidden, it is not drawn and the menu works on.
    h.Game().cursorVisible = 0;
    h.MoveMouseTo(100, 100);
    h.Step();
    EXPECT_FALSE(cursorMatches(0, POINT{100, 100}));
}

TEST_F(MainMenu, HoverSoundPlaysOncePerVisitOfTheButtons) {
    // The cursor starts over new game; away from it first.
    h.MoveMouseTo(20, 20);
    h.Step();
    // The count is taken after leaving the buttons, so a hover sound from the starting position is
    // not included.
    const int before = h.CountPlays("s_bang.wav");
    HoverOver(kNewGame);
    // Three more frames on the same button add no sound: it is tied to arriving on the buttons,
    // not to being there.
    h.Step(3);
    EXPECT_EQ(h.CountPlays("s_bang.wav"), before + 1);
    // Straight onto the next button: no second sound.
    HoverOver(kLoadGame);
    EXPECT_EQ(h.CountPlays("s_bang.wav"), before + 1);
    // One frame over no button, then back: it plays again.
    h.MoveMouseTo(20, 20);
    h.Step();
    HoverOver(kLoadGame);
    EXPECT_EQ(h.CountPlays("s_bang.wav"), before + 2);
}

TEST_F(MainMenu, EdgesOfAHotSpotAreOutsideIt) {
    const RECT& spot = kButtons[kExit].spot;
    // Each point lies on one edge while its other coordinate is well inside, so only that edge can
    // be the reason for a miss. The exit button spans x from 301 to 347, so 302 is inside and 301
    // and 347 are not.
    const POINT edges[] = {{spot.left, spot.top + 5}, {spot.right, spot.top + 5},
                           {spot.left + 5, spot.top}, {spot.left + 5, spot.bottom}};
    for (const POINT& p : edges) {
        h.MoveMouseTo(p.x, p.y);
        h.Step();
        EXPECT_EQ(h.Game().cursorOverHotSpot, 0) << p.x << "," << p.y;
        EXPECT_EQ(h.Game().FindHotSpot(p.x, p.y), -1);
    }
    EXPECT_EQ(h.Game().FindHotSpot(spot.left + 1, spot.top + 1), kExit);
}

TEST_F(MainMenu, CreditsOpenAndCloseWithEitherButton) {
    HoverOver(kCredits);
    // The menu acts on the press itself, so the credits are open after one frame with the button
    // still down.
    h.PressLeft();
    h.Step();
    EXPECT_EQ(h.State(), StateCredits);
    EXPECT_GE(h.CountPlays("click.wav"), 1);
    h.ReleaseLeft();
    // Letting the button go, and frames with no press, must leave the credits open.
    h.Step(2);
    EXPECT_EQ(h.State(), StateCredits);
    // The credits picture fills the screen (the cursor aside).
    const plat::Picture credits = Cached(h, "credits.jpg");
    // The sampled point is far from the cursor, which still sits over the credits button.
    EXPECT_EQ(h.RawPixel(600, 20), plat::Rgb565FromArgb(credits.At(600, 20)));

    h.PressRight();
    h.Step();
    h.ReleaseRight();
    EXPECT_EQ(h.State(), StateMainMenu);
    // Closing the credits releases their picture, and the frame after it shows that the menu runs
    // on without it.
    EXPECT_EQ(h.Game().screenImage, -1);
    h.Step();
    EXPECT_FALSE(h.Ended());
}

// A press acts once, however long it is held: an ordinary click of 120 to
// 200 ms spans several frames.
TEST_F(MainMenu, AClickHeldOverCreditsOpensThemOnce) {
    HoverOver(kCredits);
    const int clicks = h.CountPlays("click.wav");
    h.PressLeft();
    // At 30 frames a second six frames last 200 ms, the length of a slow click.
    h.Step(6);
    EXPECT_EQ(h.State(), StateCredits);
    EXPECT_EQ(h.CountPlays("click.wav"), clicks + 1);
    h.ReleaseLeft();
    h.Step();
    EXPECT_EQ(h.State(), StateCredits);
    // The next press closes them, and holding it does not open them again.
    h.PressLeft();
    // The cursor is still over the credits button when the menu returns, so a menu that looked
    // only at the button being down would open them again at once. Closing plays one click sound
    // too, which makes two in all.
    h.Step(6);
    EXPECT_EQ(h.State(), StateMainMenu);
    EXPECT_EQ(h.CountPlays("click.wav"), clicks + 2);
    h.ReleaseLeft();
    h.Step();
    EXPECT_EQ(h.State(), StateMainMenu);
}

TEST_F(MainMenu, APressThatMovesOntoAButtonDoesNothingThere) {
    h.MoveMouseTo(100, 100);
    // The press starts away from every button and is then dragged onto one. Only a fresh press
    // there, after the release, opens the credits.
    h.PressLeft();
    h.Step();
    HoverOver(kCredits);
    h.Step(2);
    EXPECT_EQ(h.State(), StateMainMenu);
    h.ReleaseLeft();
    h.Step();
    h.PressLeft();
    h.Step();
    EXPECT_EQ(h.State(), StateCredits);
}

TEST_F(MainMenu, ExitEndsTheProgramWithStatusZero) {
    HoverOver(kExit);
    h.PressLeft();
    h.Step();
    // The program ends in the frame of the press, without waiting for the release.
    EXPECT_TRUE(h.Ended());
    EXPECT_EQ(h.ExitCode(), 0);
}

// A window whose set-up fails ends the game with the set-up's message.
TEST(MainMenuLoadGame, AnUnreadableWindowPictureEndsTheGameWithTheSetUpsMessage) {
    // This test has its own harness because the cache must be prepared before the game starts, and
    // the fixture starts it at once.
    harness::Harness h;
    // A directory in the picture's place in the cache: it cannot be taken out.
    ASSERT_TRUE(plat::MakeDirectory(h.Dir() + "cache1"));
    ASSERT_TRUE(plat::MakeDirectory(h.Dir() + "cache1/loadsave.jpg"));
    // The start still succeeds, since this picture is needed only when the load window opens.
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Step();
    const POINT p = Inside(kButtons[kLoadGame].spot);
    h.MoveMouseTo(p.x, p.y);
    h.Step();
    // Only the frame of the press is captured, so the message checked comes from opening the
    // window.
    testing::internal::CaptureStderr();
    h.PressLeft();
    h.Step();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(h.Ended());
    EXPECT_NE(err.find("Can't initialize load game window."), std::string::npos) << err;
}

TEST(MainMenuSetUp, HotSpotsAreAddedWithBothHorizontalEdgesFirst) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    CGame& game = h.Game();
    ASSERT_EQ(game.hotSpots.GetCount(), 5);
    for (int i = 0; i < 5; ++i) {
        // Fields are compared one by one, so edges passed in the wrong order would show: the new
        // game button's right edge, 384, would turn up where its top, 266, belongs.
        const RECT* r = game.hotSpots.Get(i);
        EXPECT_EQ(r->left, kButtons[i].spot.left);
        EXPECT_EQ(r->top, kButtons[i].spot.top);
        EXPECT_EQ(r->right, kButtons[i].spot.right);
        EXPECT_EQ(r->bottom, kButtons[i].spot.bottom);
    }
    // Releasing the menu drops its background and hot spots but keeps the cursor picture, which
    // other screens share.
    game.ReleaseMainMenu();
    EXPECT_EQ(game.hotSpots.GetCount(), 0);
    EXPECT_EQ(game.menuBackgroundImage, -1);
    EXPECT_NE(game.cursorImage, -1);
}

}  // namespace

namespace {

TEST(MainMenuNewGame, StartsLevelOneAndReleasesTheMenu) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Step();
    const RECT& spot = kButtons[kNewGame].spot;
    h.MoveMouseTo(spot.left + 10, spot.top + 5);
    h.Step();
    h.PressLeft();
    // One frame with the button down is enough to leave the menu, load the level and create the
    // hero.
    h.Step();
    h.ReleaseLeft();
    ASSERT_FALSE(h.Ended());
    EXPECT_EQ(h.State(), StatePlay);
    EXPECT_EQ(h.Game().level, 1);
    EXPECT_EQ(h.Game().menuBackgroundImage, -1);
    // The menu's hot spots have to be gone by now, or clicks during play could still hit its
    // buttons.
    EXPECT_EQ(h.Game().hotSpots.GetCount(), 0);
    EXPECT_NE(h.Game().hero, nullptr);
    // A few more frames catch a level that loads but fails once it runs.
    h.Step(5);
    EXPECT_FALSE(h.Ended());
    EXPECT_EQ(h.State(), StatePlay);
}

TEST(GameSetUp, ReservesIdZeroLoadsTheSharedFilesAndPlaysTheMenuSound) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    CGame& game = h.Game();
    EXPECT_EQ(game.state, StateMainMenu);
    ASSERT_NE(game.graphics->FindImage(0), nullptr);
    // Picture id 0 is taken by an image one pixel wide, so real pictures start at 1. Sounds have
    // no such reserved id, so 0 is a valid sound.
    EXPECT_EQ(game.graphics->GetImageWidth(0), 1);
    for (int id : {game.cursorImage, game.actionIconImage, game.bannerImage, game.hudImage, game.hudElementsImage,
                   game.okHoverImage, game.hamburgerImage, game.menuBackgroundImage})
        EXPECT_GE(id, 1);
    for (int id : {game.hoverSound, game.clickSound, game.selectSound, game.pickItemSound, game.startLevelSound,
                   game.mainMenuSound, game.teleportSound})
        EXPECT_GE(id, 0);
    EXPECT_EQ(h.CountPlays("mainmenu.wav"), 1);
    ASSERT_NE(game.frameTimer, nullptr);
    // The frame time is a rounded float, so it is compared with a small tolerance.
    EXPECT_FLOAT_EQ(game.frameTimer->GetFrameTime(), 1.0f / 30.0f);
    EXPECT_EQ(game.graphics->GetTextColor(), 0xFFFFFFu);
}

}  // namespace
