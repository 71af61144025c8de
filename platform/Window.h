#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Picture.h"

// The main window and its events, as the message loop sees them. The shell's
// window procedure decides what each event does to the game.
namespace plat {

struct WindowEvent {
    enum Type {
        FocusGained,  // the program became the active one
        FocusLost,    // another program took the focus
        Minimized,    // minimised or hidden
        Restored,     // shown again at full size
        Close,        // the window's close or destruction, SIGINT, SIGTERM or SIGHUP: the destroy path
        Expose,       // the screen needs the last frame shown again
        Quit,         // what PostQuit queued; code is its exit code
    };
    Type type = Quit;
    int code = 0;
};

class Window {
public:
    virtual ~Window() = default;

    // Takes the next waiting event; false when none waits. Never blocks.
    virtual bool PollEvent(WindowEvent* event) = 0;
    // Blocks until an event waits.
    virtual void WaitEvent() = 0;
    // Queues Quit with the exit code behind the events already waiting.
    virtual void PostQuit(int code) = 0;
    // A modal box with one OK button, owned by this window; always a line on
    // stderr too.
    virtual void ShowMessageBox(const std::string& text, const std::string& caption) = 0;
    // The picture the system shows for the program (task bars, switchers);
    // alpha 0 is transparent.
    virtual void SetIcon(const Picture& icon) = 0;
    // True: borderless over the whole screen it is on (how it is made).
    // False: an ordinary 640 x 480 window.
    virtual void SetFullscreen(bool fullscreen) = 0;
    virtual bool IsFullscreen() const = 0;
};

// The stderr line every message box writes: "caption: text".
void WriteMessageBoxLine(const std::string& text, const std::string& caption);

struct MessageBoxRecord {
    std::string text;
    std::string caption;
};

// The window of the tests: events come from a script, boxes are recorded.
class HeadlessWindow : public Window {
public:
    explicit HeadlessWindow(std::string title = "Mopsel") : title(std::move(title)) {}

    bool PollEvent(WindowEvent* event) override;
    // Nothing can arrive while it waits, so it returns at once.
    void WaitEvent() override {}
    void PostQuit(int code) override { events.push_back(WindowEvent{WindowEvent::Quit, code}); }
    void ShowMessageBox(const std::string& text, const std::string& caption) override;
    void SetIcon(const Picture& picture) override { icon = picture; }
    void SetFullscreen(bool value) override { fullscreen = value; }
    bool IsFullscreen() const override { return fullscreen; }

    // Queues an event as if the system had sent it.
    void Push(WindowEvent::Type type) { events.push_back(WindowEvent{type, 0}); }
    bool HasEvents() const { return !events.empty(); }
    const std::string& Title() const { return title; }
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes; }
    // Empty until SetIcon.
    const Picture& Icon() const { return icon; }

private:
    std::string title;
    Picture icon;
    bool fullscreen = true;
    std::deque<WindowEvent> events;
    std::vector<MessageBoxRecord> boxes;
};

}  // namespace plat
