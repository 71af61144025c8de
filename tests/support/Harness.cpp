/*
 * Runs the whole program without a screen or real time, in a temporary directory of its own, so
 * that tests can drive it and look at the outcome. Start brings the program up; Step then handles
 * waiting events, advances the fake clock and runs a pass, while window events are pushed and
 * handled on the spot. Key and mouse calls change the simulated devices, which a later frame
 * reads. Once a pass or a failed start sets the ended flag, no further pass is run.
 */
#include "tests/support/Harness.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "input/InputEngine.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Surface16.h"
#include "shell/Game.h"
#include "shell/Shell.h"

namespace harness {

// The harness has its own copies of these codes; if they drift from the program's, the build fails
// here.
static_assert(kRunning == CProgram::kRunning && kStartFailed == CProgram::kStartFailed);

namespace {

// The directory is joined without a separator, so it has to end in a slash. Without modulePath the
// platform gets an empty path.
plat::HeadlessPlatform::Options PlatformOptions(const Options& options, const std::string& dir) {
    plat::HeadlessPlatform::Options p;
    p.audio = options.soundDevice;
    p.modulePath = options.modulePath ? dir + "mopsel" : std::string();
    return p;
}

}  // namespace

Harness::Harness(Options o) : options(o), dir(MakeTempDir()) {
    ::setenv("TZ", "UTC", 1);
    // Returning here leaves platform and program null, so HasGame answers false and the destructor
    // has nothing to remove.
    if (dir.empty()) {
        ADD_FAILURE() << "cannot make a temporary directory";
        return;
    }
    // A failed copy marks the test as failed, but the platform and program are still made.
    if (options.writeData && !CopyGameData(dir)) ADD_FAILURE() << "cannot write the game data into " << dir;
    platform = std::make_unique<plat::HeadlessPlatform>(PlatformOptions(options, dir));
    program = std::make_unique<CProgram>(*platform);
}

Harness::~Harness() {
    // The program works on a reference to the platform, so it goes first. The directory goes last,
    // when the program can no longer be using its files.
    program.reset();
    platform.reset();
    if (!dir.empty()) RemoveTree(dir);
}

// Any result but kRunning counts as the end: Pass answers false from then on and the result
// becomes the exit code.
int Harness::Start() {
    const int result = program->Start();
    if (result != CProgram::kRunning) {
        ended = true;
        exitCode = result;
        return result;
    }
    return kRunning;
}

// True means the program goes on, not that a frame was drawn. After the end it answers false
// without touching the program.
bool Harness::Pass() {
    if (ended) return false;
    const CProgram::Pass pass = program->RunPass(false);
    if (pass == CProgram::Pass::Ended) {
        ended = true;
        exitCode = program->ExitCode();
        return false;
    }
    return true;
}

// Returns the frames actually run, which can be fewer than asked for: on a minimised game Step(2)
// moves the clock on twice and returns 0.
int Harness::Step(int n) {
    int frames = 0;
    for (int i = 0; i < n && !ended; ++i) {
        // Events first, as the loop takes them before any frame.
        while (!ended && platform->GetWindow() != nullptr && platform->GetWindow()->HasEvents()) Pass();
        if (ended) break;
        // The clock moves by a fixed amount before the pass, so a frame sees the same interval
        // however slowly the test runs.
        platform->GetFakeClock().AdvanceSeconds(options.frameSeconds);
        // A pass without a frame keeps the pending movement, since the game has not read it yet.
        if (program->RunPass(false) == CProgram::Pass::Frame) {
            ++frames;
            // The frame has read the movement.
            pendingX = pendingY = 0;
        }
        // A quit posted by the frame ends the loop right after it.
        while (!ended && platform->GetWindow() != nullptr && platform->GetWindow()->HasEvents()) Pass();
    }
    return frames;
}

// Tests see the effect of an event as soon as this returns. The fake clock does not move, and
// without a window nothing happens.
void Harness::Push(int type) {
    if (platform->GetWindow() == nullptr) return;
    platform->GetWindow()->Push(static_cast<plat::WindowEvent::Type>(type));
    // Everything the event leads to is handled too (a close's quit).
    while (!ended && platform->GetWindow()->HasEvents()) Pass();
}

void Harness::Minimize() { Push(plat::WindowEvent::Minimized); }
void Harness::Restore() { Push(plat::WindowEvent::Restored); }
void Harness::FocusLost() { Push(plat::WindowEvent::FocusLost); }
void Harness::FocusGained() { Push(plat::WindowEvent::FocusGained); }
void Harness::Close() { Push(plat::WindowEvent::Close); }

// The key stays down until ReleaseKey, so a press without a step in between is never seen by a
// frame.
void Harness::PressKey(int scanCode) {
    if (platform->GetKeyboard() != nullptr) platform->GetKeyboard()->SetKey(scanCode, true);
}

void Harness::ReleaseKey(int scanCode) {
    if (platform->GetKeyboard() != nullptr) platform->GetKeyboard()->SetKey(scanCode, false);
}

// The mouse reports distances, so the target is turned into one from where the cursor will be
// after the movement already queued. From x 100, a move to 150 queues 50; a move to 120 before the
// next frame then queues 120 - 150 = -30, and the sum of 20 ends at 120.
void Harness::MoveMouseTo(int x, int y) {
    plat::HeadlessMouse* mouse = platform->GetMouse();
    if (mouse == nullptr || !HasGame() || Game().input == nullptr) return;
    POINT cursor{};
    Game().input->GetCursorPos(&cursor);
    // Movement not yet read adds up with this one.
    const int dx = x - (cursor.x + pendingX);
    const int dy = y - (cursor.y + pendingY);
    mouse->Move(dx, dy);
    pendingX += dx;
    pendingY += dy;
}

void Harness::SetButton(int button, bool down) {
    if (platform->GetMouse() != nullptr) platform->GetMouse()->SetButton(button, down);
}

void Harness::PressLeft() { SetButton(0, true); }
void Harness::ReleaseLeft() { SetButton(0, false); }
void Harness::PressRight() { SetButton(1, true); }
void Harness::ReleaseRight() { SetButton(1, false); }

// The release is left for the next frame to see, which is why a following click may need a frame
// of its own first.
void Harness::Click(int x, int y) {
    MoveMouseTo(x, y);
    // A press acts only when the game saw the button up before it: a click
    // straight after another one needs that frame first.
    if (HasGame() && Game().input != nullptr && Game().input->IsLeftButtonDown()) Step();
    PressLeft();
    Step();
    ReleaseLeft();
}

// Answers 0 outside the screen or without a display, which cannot be told from a black pixel.
uint16_t Harness::RawPixel(int x, int y) const {
    const plat::HeadlessDisplay* display = platform->GetDisplay();
    if (display == nullptr || x < 0 || y < 0 || x >= display->Width() || y >= display->Height()) return 0;
    return display->Screen().Pixel(x, y);
}

// The screen holds 5, 6 and 5 bits a channel, so a colour comes back rounded and may differ a
// little from the one drawn.
COLORREF Harness::Pixel(int x, int y) const {
    const uint32_t argb = plat::ArgbFromRgb565(RawPixel(x, y));
    return RGB(plat::ArgbR(argb), plat::ArgbG(argb), plat::ArgbB(argb));
}

// Counts from the start of the display, so tests compare two readings.
int Harness::PresentCount() const {
    return platform->GetDisplay() != nullptr ? platform->GetDisplay()->PresentCount() : 0;
}

bool Harness::WriteScreenshot(const std::string& pngPath) const {
    return platform->GetDisplay() != nullptr && platform->GetDisplay()->WritePng(pngPath);
}

std::vector<SoundCall> Harness::SoundLog() const {
    std::vector<SoundCall> log;
    if (platform->GetAudio() == nullptr) return log;
    for (const plat::AudioCall& call : platform->GetAudio()->Calls()) log.push_back(SoundCall{call.call, call.name});
    return log;
}

// One-shot and looped starts both count. The name must match exactly, case included.
int Harness::CountPlays(const std::string& soundName) const {
    int plays = 0;
    for (const SoundCall& call : SoundLog())
        if ((call.call == "play" || call.call == "loop") && call.name == soundName) ++plays;
    return plays;
}

// Boxes shown through the platform come first and those of the window after them, so the order is
// not the order in time.
std::vector<std::string> Harness::MessageBoxes() const {
    std::vector<std::string> texts;
    for (const plat::MessageBoxRecord& box : platform->MessageBoxes()) texts.push_back(box.text);
    if (platform->GetWindow() != nullptr && program->Window() != nullptr)
        for (const plat::MessageBoxRecord& box : platform->GetWindow()->MessageBoxes()) texts.push_back(box.text);
    return texts;
}

bool Harness::HasGame() const { return program != nullptr && program->Game() != nullptr; }

// Needs a game to exist: HasGame must be true before this is called.
CGame& Harness::Game() { return *program->Game(); }

// Answers -1 when there is no game, so callers can ask at any time.
int Harness::State() const { return HasGame() ? program->Game()->state : -1; }

}  // namespace harness
