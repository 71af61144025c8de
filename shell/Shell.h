#pragma once

#include <memory>

class CGame;
namespace plat {
class DirectoryLock;
class Platform;
class Window;
struct WindowEvent;
}  // namespace plat

// The program around the game object: its entry, the main window, the message
// loop and the window procedure, over the platform it is given (SDL2 in the
// program, the headless one in the tests).
class CProgram {
public:
    // Start's answer when the game is set up and running; any other answer is
    // the entry's exit status.
    static constexpr int kRunning = 1000;
    // Exit status of a start that failed (its message shown in a box and on
    // stderr). Not 0: a program that could not start does not report success.
    static constexpr int kStartFailed = 1;

    // What one pass of the message loop did.
    enum class Pass { Event, Frame, Waited, Ended };

    explicit CProgram(plat::Platform& platform);
    // Releases what a run left (nothing after a normal end) and the game
    // object. Caches of a failed start stay on disk.
    ~CProgram();
    CProgram(const CProgram&) = delete;
    CProgram& operator=(const CProgram&) = delete;

    // Everything before the message loop: window, game object, program
    // directory, the three engines, the game's set-up. kRunning, or the
    // entry's result (kStartFailed, or -1 without a module path).
    int Start();
    // One pass: a waiting event is handled, or else one frame runs while the
    // game is active and running, or else the loop waits (wait = false: it
    // only reports that it would). Ended once the quit event came.
    Pass RunPass(bool wait = true);
    // Start and the loop until the end: the entry's result.
    int Run();

    bool HasEnded() const { return ended; }
    int ExitCode() const { return exitCode; }
    CGame* Game() const { return game.get(); }
    plat::Window* Window() const { return window.get(); }

private:
    int CreateMainWindow();
    // Shows message (with what the steps before reported) and answers
    // kStartFailed.
    int StartFailed(const char* message);

    plat::Platform& platform;
    std::unique_ptr<plat::DirectoryLock> lock;  // held until the caches are gone
    std::unique_ptr<plat::Window> window;
    std::unique_ptr<CGame> game;
    bool ended = false;
    int exitCode = 0;
};

// The window procedure: what each window event does to the game (reached
// through g_game). A close destroys the window: the engines are shut down and
// the loop is told to end.
void MainWndProc(const plat::WindowEvent& event);

// Sound, graphics, input, in this order, on the game object.
void ShutdownEngines();
