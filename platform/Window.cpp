/*
 * Prints message boxes as stderr lines and implements the headless window, whose PollEvent hands
 * out queued events in order and leaves *event untouched when none waits.
 */
#include "platform/Window.h"

#include <cstdio>

namespace plat {

void WriteMessageBoxLine(const std::string& text, const std::string& caption) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

bool HeadlessWindow::PollEvent(WindowEvent* event) {
    if (events.empty()) return false;
    *event = events.front();
    events.pop_front();
    return true;
}

void HeadlessWindow::ShowMessageBox(const std::string& text, const std::string& caption) {
    WriteMessageBoxLine(text, caption);
    boxes.push_back(MessageBoxRecord{text, caption});
}

}  // namespace plat
