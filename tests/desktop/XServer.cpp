/*
 * Runs a private Xvfb for a test and acts on it as a separate X client, reading pixels, faking
 * input and sending window messages. The constructor ends either with an open display or with the
 * reason in why. The other members that talk to the server use the display unchecked, so a caller
 * has to know the start succeeded first. ServeThisProcess points the process's own SDL at the same
 * server, which lets the test watch and steer its windows from outside.
 */
#include "XServer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dlfcn.h>

#include <cstdlib>

namespace xtest {

namespace {

// Takes the first executable Xvfb in PATH order, with /usr/bin added as a last resort. Empty
// entries, as in "/a::/b", are skipped and do not mean the current directory. An empty result
// means none was found.
std::string FindXvfb() {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    dirs += ":/usr/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = dir + "/Xvfb";
        if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return std::string();
}

::Display* D(void* display) { return static_cast<::Display*>(display); }

}  // namespace

XServer::XServer(int width, int height) {
    // Libraries SDL loads and unloads again stay, so that the leak checker
    // can still name what they keep (see the suppressions below).
    for (const char* lib : {"libGL.so.1", "libGLX.so.0", "libGLX_mesa.so.0", "libGLdispatch.so.0", "libXext.so.6",
                            "libXi.so.6", "libXrandr.so.2", "libXcursor.so.1", "libXfixes.so.3", "libXss.so.1",
                            "libxkbcommon.so.0", "libXrender.so.1", "libXinerama.so.1", "libglapi.so.0",
                            "libdrm.so.2", "libxcb-glx.so.0", "libxcb-dri2.so.0", "libxcb-dri3.so.0",
                            "libxshmfence.so.1", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                            "/usr/lib/dri/swrast_dri.so", "/usr/lib64/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_NODELETE);
    const std::string xvfb = FindXvfb();
    if (xvfb.empty()) {
        why = "no Xvfb on this machine (Debian: apt-get install xvfb)";
        return;
    }
    // Xvfb picks a free display number itself and writes it to this pipe, so servers running side
    // by side do not clash over one.
    int fds[2];
    if (::pipe(fds) != 0) {
        why = "no pipe";
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The child keeps the write end open under the same number through fork and exec, so the
    // number can be passed as text.
    const std::string fd = std::to_string(fds[1]);
    pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        ::execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        why = "cannot start Xvfb";
        return;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // Reads byte by byte up to the newline. The 5 seconds apply to each wait, not to the whole. As
    // the parent has closed its write end, a child that dies early gives end of file here and not
    // a full timeout.
    while (::poll(&p, 1, 5000) > 0) {
        char c = 0;
        if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(fds[0]);
    // Reached after a timeout or an early exit. pid stays set, so the destructor still stops and
    // reaps the child.
    if (number.empty()) {
        why = "Xvfb did not start";
        return;
    }
    // The digits "99" become the display name ":99".
    name = ":" + number;
    display = XOpenDisplay(name.c_str());
    if (display == nullptr) why = "cannot reach Xvfb at " + name;
}

XServer::~XServer() {
    // The connection closes while the server still runs; Xlib ends the whole process by default
    // when it loses its server.
    if (display != nullptr) XCloseDisplay(D(display));
    // Also keeps a failed fork's -1 away from kill, where it would mean every process that may be
    // signalled.
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
}

// Reads from the root window, which includes the visible windows above it. The result is 24-bit
// colour, so the failure value 0xFFFFFFFF can't be mistaken for a pixel. The point must lie on the
// screen, or the server answers with an error.
unsigned XServer::Pixel(int x, int y) const {
    XImage* image = XGetImage(D(display), DefaultRootWindow(D(display)), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 0xFFFFFFFFu;
    const unsigned value = static_cast<unsigned>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
    XDestroyImage(image);
    return value;
}

// The flush sends the request but does not wait for its effect, so a caller has to poll for the
// outcome. The same holds for Button and Key.
void XServer::MovePointer(int x, int y) const {
    XTestFakeMotionEvent(D(display), 0, x, y, CurrentTime);
    XFlush(D(display));
}

void XServer::Button(bool down) const {
    XTestFakeButtonEvent(D(display), 1, down ? True : False, CurrentTime);
    XFlush(D(display));
}

// Must come before SDL starts its video and audio, since SDL reads these variables then. Programs
// executed later from this process inherit them.
void XServer::ServeThisProcess() const {
    ::setenv("DISPLAY", name.c_str(), 1);
    ::unsetenv("SDL_VIDEODRIVER");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void XServer::SendToAGoneWindow() const {
    ::Display* d = D(display);
    // Created and destroyed at once to get an id that is well formed but no longer names a window.
    const ::Window gone = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(d, gone);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    XSendEvent(d, gone, False, NoEventMask, &event);
    // Waits for the server's reply, so the bad window error reaches the process's X error handler
    // before this returns.
    XSync(d, False);
}

// Fails while another client holds the keyboard. A successful grab is released at once, and the
// sync makes sure the server has done so before the caller goes on.
bool XServer::CanGrabKeyboard() const {
    ::Display* d = D(display);
    const int result = XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (result == GrabSuccess) XUngrabKeyboard(d, CurrentTime);
    XSync(d, False);
    return result == GrabSuccess;
}

// The keysym is mapped to a physical key and no modifier is added, so a capital letter presses the
// same key as the small one.
void XServer::Key(unsigned long keysym, bool down) const {
    XTestFakeKeyEvent(D(display), XKeysymToKeycode(D(display), keysym), down ? True : False, CurrentTime);
    XFlush(D(display));
}

// Sends the message a window manager sends for a click on the close button. The window is not
// destroyed here; its program decides what to do.
void XServer::AskToClose(SDL_Window* window) const {
    SDL_SysWMinfo info;
    // SDL compares this version before it fills in the structure, so it has to be set first.
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    ::Display* d = D(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    // Window ids are valid across the server, so SDL's id works on this separate connection.
    event.xclient.window = info.info.x11.window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, info.info.x11.window, False, NoEventMask, &event);
    XSync(d, False);
}

// Asks the X server and not SDL, so the answer is the size the window really has. On false, width
// and height are left untouched.
bool XServer::WindowSize(SDL_Window* window, int* width, int* height) const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(D(display), info.info.x11.window, &attributes)) return false;
    *width = attributes.width;
    *height = attributes.height;
    return true;
}

// Removes the window on the server without telling SDL, whose SDL_Window then refers to an id that
// is gone.
void XServer::DestroyWindow(SDL_Window* window) const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XDestroyWindow(D(display), info.info.x11.window);
    XSync(D(display), False);
}

// Clients look for a window manager by following this property from the root to a window that must
// name itself in the same property, hence the two writes. The window is never mapped and lasts
// until this connection closes.
void XServer::AnnounceWindowManager() const {
    ::Display* d = D(display);
    const Window root = DefaultRootWindow(d);
    const Window own = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    XChangeProperty(d, root, check, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&own), 1);
    XChangeProperty(d, own, check, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&own), 1);
    XSync(d, False);
}

}  // namespace xtest

// What the system's libraries behind SDL keep until the process ends (the
// session bus, Mesa, Xlib) is theirs, not a leak of the game's.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its name. Each entry matches as a substring, so
    // "libxcb" also covers libxcb-glx.so.
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libGLX_mesa.so\nleak:libGLX.so\nleak:libGL.so\n"
           "leak:swrast_dri.so\nleak:libLLVM\nleak:libXi.so\nleak:libXext.so\nleak:libXrandr.so\n"
           "leak:libXcursor.so\nleak:libxkbcommon.so\nleak:libglapi.so\nleak:libdrm.so\nleak:libxcb\n";
}
