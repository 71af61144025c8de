/*
 * Shows a modal message box with an OK button in an SDL window of its own, drawn by hand on the
 * window's surface. The text is split into lines and measured once, and that one layout sets the
 * window size, the drawing and the button's hit test. ShowSdlBox() then blocks in its own event
 * loop until the box is closed or the stop flag is raised. Afterwards it restores the cursor,
 * focus and keyboard grab, and puts back the events it held for other windows.
 */
#include "platform/SdlMessageBox.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Font.h"

namespace plat {

namespace {

constexpr int kPad = 24;
constexpr int kGap = 18;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 30;
constexpr int kMinWidth = 260;
// Colours are 0xRRGGBB; Fill() and Text() map them to the surface's own format.
constexpr Uint32 kBack = 0x3A3836;
constexpr Uint32 kInk = 0xF0F0F0;
constexpr Uint32 kButton = 0x64605C;
constexpr Uint32 kEdge = 0xA8A4A0;

// Gives at least one line, even for empty text. Empty lines are kept, so "a\n\nb" gives three and
// the gap shows in the box.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (true) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

struct Layout {
    int width = 0;
    int height = 0;
    SDL_Rect button{};
};

Layout Measure(const Font& font, const std::vector<std::string>& lines) {
    Layout l;
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, static_cast<int>(font.Extent(line).cx));
    l.width = std::max(kMinWidth, widest + 2 * kPad);
    const int textHeight = static_cast<int>(lines.size()) * font.LineHeight();
    l.height = kPad + textHeight + kGap + kButtonHeight + kPad;
    l.button = SDL_Rect{(l.width - kButtonWidth) / 2, kPad + textHeight + kGap, kButtonWidth, kButtonHeight};
    return l;
}

void Fill(SDL_Surface* s, const SDL_Rect& r, Uint32 rgb) {
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
}

// The pixel write assumes 4-byte pixels, so on a surface of another depth no text appears. Pixels
// outside the surface are dropped, which keeps an overlong line from running into memory beyond
// its row.
void Text(SDL_Surface* s, const Font& font, const std::string& text, int x, int y) {
    const Uint32 ink = SDL_MapRGB(s->format, (kInk >> 16) & 0xFF, (kInk >> 8) & 0xFF, kInk & 0xFF);
    if (SDL_LockSurface(s) != 0) return;
    const int bpp = s->format->BytesPerPixel;
    font.Render(text, x, y, [&](int px, int py) {
        if (px < 0 || py < 0 || px >= s->w || py >= s->h || bpp != 4) return;
        *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + py * s->pitch + px * 4) = ink;
    });
    SDL_UnlockSurface(s);
}

void Draw(SDL_Window* box, const Font& font, const std::vector<std::string>& lines, const Layout& l) {
    SDL_Surface* s = SDL_GetWindowSurface(box);
    if (s == nullptr) return;
    Fill(s, SDL_Rect{0, 0, s->w, s->h}, kBack);
    for (std::size_t i = 0; i < lines.size(); ++i)
        Text(s, font, lines[i], kPad, kPad + static_cast<int>(i) * font.LineHeight());
    // The button is filled whole in the edge colour and then again one pixel in on every side, 88
    // x 30 and then 86 x 28, which leaves a thin border.
    Fill(s, l.button, kEdge);
    Fill(s, SDL_Rect{l.button.x + 1, l.button.y + 1, l.button.w - 2, l.button.h - 2}, kButton);
    const SIZE ok = font.Extent("OK");
    Text(s, font, "OK", l.button.x + (l.button.w - ok.cx) / 2, l.button.y + (l.button.h - font.LineHeight()) / 2);
    SDL_UpdateWindowSurface(box);
}

bool Closes(const SDL_Event& e, Uint32 boxId, const Layout& l) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // SDL names the window it last saw take the keyboard, which may
            // lag behind the box; while the box is up every key is its.
            return e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER ||
                   e.key.keysym.sym == SDLK_ESCAPE;
        case SDL_MOUSEBUTTONUP: {
            // Button coordinates are relative to the event's window, so the window has to match
            // before the hit test means anything.
            if (e.button.windowID != boxId || e.button.button != SDL_BUTTON_LEFT) return false;
            const SDL_Point p{e.button.x, e.button.y};
            return SDL_PointInRect(&p, &l.button) == SDL_TRUE;
        }
        case SDL_WINDOWEVENT:
            return e.window.windowID == boxId && e.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_QUIT:
            return true;
        default:
            return false;
    }
}

// Where no window manager runs, SDL hands the keyboard focus to every window
// it shows, and when that window goes nobody hands it back: a box without an
// owner gives it back to whoever had it at once.
class KeptFocus {
public:
    // Must be built while the box is still hidden; after that the focus read here could be the box
    // itself. The X11 functions are looked up at run time, and if any step fails, kept stays false
    // and GiveBack() does nothing.
    explicit KeptFocus(SDL_Window* box) {
#if defined(SDL_VIDEO_DRIVER_X11)
        SDL_SysWMinfo info;
        // SDL checks this version in SDL_GetWindowWMInfo(), so it must be filled in first.
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(box, &info) || info.subsystem != SDL_SYSWM_X11) return;
        void* xlib = SDL_LoadObject("libX11.so.6");
        if (xlib == nullptr) return;
        auto get = reinterpret_cast<int (*)(::Display*, ::Window*, int*)>(SDL_LoadFunction(xlib, "XGetInputFocus"));
        set = reinterpret_cast<int (*)(::Display*, ::Window, int, ::Time)>(SDL_LoadFunction(xlib, "XSetInputFocus"));
        flush = reinterpret_cast<int (*)(::Display*)>(SDL_LoadFunction(xlib, "XFlush"));
        if (get == nullptr || set == nullptr || flush == nullptr) return;
        display = info.info.x11.display;
        kept = get(display, &focus, &revert) != 0;
#else
        (void)box;
#endif
    }
    void GiveBack() const {
#if defined(SDL_VIDEO_DRIVER_X11)
        if (!kept) return;
        set(display, focus, revert, CurrentTime);
        // Xlib buffers requests; without the flush the focus change could sit unsent while the
        // loop waits for events.
        flush(display);
#endif
    }

private:
#if defined(SDL_VIDEO_DRIVER_X11)
    ::Display* display = nullptr;
    ::Window focus = 0;
    int revert = 0;
    int (*set)(::Display*, ::Window, int, ::Time) = nullptr;
    int (*flush)(::Display*) = nullptr;
#endif
    bool kept = false;
};

}  // namespace

bool ShowSdlBox(const std::string& text, const std::string& caption, SDL_Window* owner,
                const volatile std::sig_atomic_t* stop) {
    // When video was not running it is started just for this box, and each later return stops it
    // again.
    const bool ownVideo = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if (ownVideo && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::unique_ptr<Font> font = Font::CreateDefault();
    const std::vector<std::string> lines = Lines(text);
    const Layout layout = Measure(*font, lines);
    // SDL gives a negative index on failure, which becomes display 0.
    const int display = owner != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(owner)) : 0;
    SDL_Window* box = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                       SDL_WINDOWPOS_CENTERED_DISPLAY(display), layout.width, layout.height,
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR);
    if (box == nullptr) {
        if (ownVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    const Uint32 boxId = SDL_GetWindowID(box);
    const KeptFocus before(box);
    // A window that holds the keyboard grabbed would keep every key from the box.
    const bool grabbed = owner != nullptr && SDL_GetWindowKeyboardGrab(owner) == SDL_TRUE;
    if (grabbed) SDL_SetWindowKeyboardGrab(owner, SDL_FALSE);
    SDL_ShowWindow(box);
    // The previous cursor state is kept for the end, as the pointer may be hidden while the game
    // runs.
    const int cursor = SDL_ShowCursor(SDL_QUERY);
    SDL_ShowCursor(SDL_ENABLE);
    SDL_RaiseWindow(box);
    if (owner != nullptr) {
        SDL_SetWindowInputFocus(box);
    } else {
        before.GiveBack();
    }
    Draw(box, *font, lines, layout);

    // What is meant for the game's window waits for the game.
    std::vector<SDL_Event> others;
    bool open = true;
    while (open && (stop == nullptr || *stop == 0)) {
        SDL_Event e;
        // The 100 ms limit lets the loop look at the stop flag even when no events arrive.
        if (SDL_WaitEventTimeout(&e, 100) == 0) continue;
        if (Closes(e, boxId, layout)) {
            open = false;
            // Closing the box does not use up a request to quit; it is passed on to the program's
            // own loop.
            if (e.type == SDL_QUIT) others.push_back(e);
        } else if (e.type == SDL_WINDOWEVENT && e.window.windowID == boxId) {
            // SDL may hand it the focus again while it settles.
            if (owner == nullptr && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) before.GiveBack();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
                if (owner != nullptr && e.window.event == SDL_WINDOWEVENT_SHOWN) SDL_SetWindowInputFocus(box);
                Draw(box, *font, lines, layout);
            }
        } else if (e.type == SDL_WINDOWEVENT || e.type == SDL_SYSWMEVENT) {
            // Other windows' events are held back in order, while keys and mouse input that do not
            // close the box are dropped and so never reach the game later.
            others.push_back(e);
        }
    }
    SDL_DestroyWindow(box);
    SDL_ShowCursor(cursor);
    if (owner != nullptr) {
        SDL_RaiseWindow(owner);
        SDL_SetWindowInputFocus(owner);
        if (grabbed) SDL_SetWindowKeyboardGrab(owner, SDL_TRUE);
    }
    // Pushed back after the loop has ended; during it, SDL_WaitEventTimeout() would just return
    // them again.
    for (SDL_Event& e : others) SDL_PushEvent(&e);
    if (ownVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

}  // namespace plat
