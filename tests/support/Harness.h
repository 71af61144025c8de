#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Types.h"

class CGame;
class CProgram;
namespace plat {
class HeadlessPlatform;
}

// The game on the headless platform, for tests.
//
//   harness::Harness h;              // temporary program directory with the
//                                    // generated packs and levels
//   ASSERT_EQ(h.Start(), harness::kRunning);
//   h.MoveMouseTo(300, 370);         // the cursor stands there from the next frame
//   h.Step();                        // one frame (1/30 s on the fake clock)
//   h.PressLeft(); h.Step(); h.ReleaseLeft();
//   EXPECT_TRUE(h.Ended()); EXPECT_EQ(h.ExitCode(), 0);
//
// Each Step is one pass of the program's message loop that runs a frame: the
// fake clock moves on by the frame step, then the frame reads the scripted
// keyboard and mouse. Pixels are read from the screen as last presented (the
// back buffer itself is Game().graphics->GetBackBuffer()). Keys are
// DirectInput scan codes. The environment's TZ is set to UTC. The packs and
// levels come from the generator, made once per test program and copied.
namespace harness {

// Start's answer when the program runs; any other value is what the program's
// entry returned (kStartFailed after a failed start, -1 without a module path).
constexpr int kRunning = 1000;
// Start's answer (and the exit status) when the start failed.
constexpr int kStartFailed = 1;

struct Options {
    bool soundDevice = true;   // false: no sound device opens (a silent game)
    bool writeData = true;     // write g.pk, s.pk and the levels before the start
    bool modulePath = true;    // false: the program's own path cannot be found
    double frameSeconds = 1.0 / 30.0;  // fake-clock step before each frame
};

// One call the game made on a sound, from the headless audio device's log.
struct SoundCall {
    std::string call;  // "play", "loop", "stop", "rewind", "volume", "free", ...
    std::string name;  // the sound's file name ("click.wav")
};

class Harness {
public:
    explicit Harness(Options options = {});
    ~Harness();  // ends the game, deletes the program directory
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The program directory, ending in '/'. Files put there before Start are
    // what the game finds.
    const std::string& Dir() const { return dir; }
    const Options& GetOptions() const { return options; }

    // Runs the program's start: window, game object, program directory,
    // engines, set-up. kRunning, or the entry's result.
    int Start();

    // Runs up to n frames; stops early when the program ends. Answers the
    // frames run.
    int Step(int n = 1);
    // Hands the window an event (a window-procedure message) and handles the
    // events waiting, without a frame. After Close the program has ended.
    void Minimize();
    void Restore();
    void FocusLost();
    void FocusGained();
    void Close();
    // One loop pass: handles the events waiting, or runs a frame when none
    // waits and the game is active and running. False once the loop has ended.
    bool Pass();

    bool Ended() const { return ended; }
    int ExitCode() const { return exitCode; }

    // Scripted input, in force from the next frame on.
    void PressKey(int scanCode);
    void ReleaseKey(int scanCode);
    void MoveMouseTo(int x, int y);  // a relative movement from the cursor
    void PressLeft();
    void ReleaseLeft();
    void PressRight();
    void ReleaseRight();
    // Moves there, one frame with the left button down, then releases it
    // (after a frame with it up, when the last frame still saw it down).
    void Click(int x, int y);

    // The screen as last presented: the raw RGB565 value and 0x00BBGGRR.
    uint16_t RawPixel(int x, int y) const;
    COLORREF Pixel(int x, int y) const;
    int PresentCount() const;
    bool WriteScreenshot(const std::string& pngPath) const;

    // Every sound call the game made, in order, and the names played.
    std::vector<SoundCall> SoundLog() const;
    int CountPlays(const std::string& soundName) const;

    // Message boxes shown so far (their texts).
    std::vector<std::string> MessageBoxes() const;

    CGame& Game();  // only after a Start that got as far as the game object
    bool HasGame() const;
    int State() const;
    plat::HeadlessPlatform& Platform() { return *platform; }

private:
    void Push(int eventType);
    void SetButton(int button, bool down);

    Options options;
    std::string dir;
    std::unique_ptr<plat::HeadlessPlatform> platform;
    std::unique_ptr<CProgram> program;
    int pendingX = 0;  // mouse movement the game has not read yet
    int pendingY = 0;
    bool ended = false;
    int exitCode = 0;
};

// A fresh directory under the system's temporary directory, ending in '/'.
std::string MakeTempDir();
// Deletes a directory tree (symbolic links are removed, never followed).
void RemoveTree(const std::string& path);
// Writes bytes to a file, replacing it.
bool WriteFile(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);
// Copies the generated packs and levels into a program directory.
bool CopyGameData(const std::string& programDir);

}  // namespace harness
