/*
 * Makes fake devices and hands the game thin wrappers that forward each call to them. Wrapper and
 * platform share each device through a shared_ptr, so destroying the wrapper leaves the device and
 * its records readable through the platform's getters. The window is the exception: the caller
 * owns it outright and the platform keeps a bare pointer. Each Create or Open call first checks
 * the options and the requested format and returns null on refusal.
 */
#include "platform/HeadlessPlatform.h"

#include <utility>

namespace plat {

namespace {

// The game holds these while it runs; the platform keeps the real devices so
// that the tests can script and read them before and after.
class SharedDisplay : public Display {
public:
    // Has no destructor of its own: letting the wrapper go leaves the display as the last call
    // left it.
    explicit SharedDisplay(std::shared_ptr<HeadlessDisplay> d) : display(std::move(d)) {}
    int Width() const override { return display->Width(); }
    int Height() const override { return display->Height(); }
    bool Present(const Surface16& frame) override { return display->Present(frame); }
    bool PresentRows(const Surface16& frame, const std::vector<RowBand>& changed) override {
        return display->PresentRows(frame, changed);
    }
    void Clear() override { display->Clear(); }
    void WaitFrame() override { display->WaitFrame(); }

private:
    std::shared_ptr<HeadlessDisplay> display;
};

class SharedKeyboard : public Keyboard {
public:
    explicit SharedKeyboard(std::shared_ptr<HeadlessKeyboard> k) : keyboard(std::move(k)) {}
    // The device outlives this wrapper, so it has to be unacquired here; otherwise IsAcquired
    // would still say true after the game has let its keyboard go.
    ~SharedKeyboard() override { keyboard->Unacquire(); }
    bool Acquire() override { return keyboard->Acquire(); }
    bool Unacquire() override { return keyboard->Unacquire(); }
    bool GetState(KeyStates* keys) override { return keyboard->GetState(keys); }

private:
    std::shared_ptr<HeadlessKeyboard> keyboard;
};

class SharedMouse : public Mouse {
public:
    explicit SharedMouse(std::shared_ptr<HeadlessMouse> m) : mouse(std::move(m)) {}
    // As with the keyboard, giving up the wrapper gives up the acquisition, while the scripted
    // mouse itself stays with the platform.
    ~SharedMouse() override { mouse->Unacquire(); }
    bool Acquire() override { return mouse->Acquire(); }
    bool Unacquire() override { return mouse->Unacquire(); }
    bool GetState(MouseState* state) override { return mouse->GetState(state); }

private:
    std::shared_ptr<HeadlessMouse> mouse;
};

class SharedAudio : public AudioDevice {
public:
    explicit SharedAudio(std::shared_ptr<HeadlessAudioDevice> a) : audio(std::move(a)) {}
    int Channels() const override { return audio->Channels(); }
    int SampleRate() const override { return audio->SampleRate(); }
    std::unique_ptr<AudioClip> CreateClip(const std::string& path, const std::string& name) override {
        return audio->CreateClip(path, name);
    }

private:
    std::shared_ptr<HeadlessAudioDevice> audio;
};

}  // namespace

// Steps the state first and then returns its bits 16 to 30; the unsigned arithmetic wraps at 32
// bits by design of the generator. From state 1 the new state is 2745024, and shifted right by 16
// that gives 41.
int NextRandom(uint32_t* state) {
    *state = *state * 214013u + 2531011u;
    return static_cast<int>((*state >> 16) & 0x7FFF);
}

HeadlessPlatform::HeadlessPlatform() : HeadlessPlatform(Options{}) {}

// The seed is read from the options member, as o has been moved from by then. This relies on
// options being declared before randomState in the class.
HeadlessPlatform::HeadlessPlatform(Options o) : options(std::move(o)), randomState(options.seed) {}

HeadlessPlatform::~HeadlessPlatform() = default;

std::unique_ptr<Window> HeadlessPlatform::CreateMainWindow(const std::string& title) {
    if (!options.window) return nullptr;
    auto made = std::make_unique<HeadlessWindow>(title);
    // Taken before ownership passes to the caller; the address stays the same when the unique_ptr
    // is moved out.
    window = made.get();
    return made;
}

std::unique_ptr<Display> HeadlessPlatform::CreateDisplay(Window&, int width, int height, int bitsPerPixel) {
    if (!options.display || bitsPerPixel != 16) return nullptr;
    std::unique_ptr<HeadlessDisplay> made = HeadlessDisplay::Create(width, height);
    // A failed creation returns before the member is touched, so GetDisplay still gives the
    // display made earlier, if there was one.
    if (made == nullptr) return nullptr;
    display = std::move(made);
    return std::make_unique<SharedDisplay>(display);
}

std::unique_ptr<Keyboard> HeadlessPlatform::CreateKeyboard() {
    if (!options.keyboard) return nullptr;
    // A second call replaces the platform's device with a fresh one. A wrapper handed out earlier
    // goes on using the old device, which scripting through GetKeyboard no longer reaches.
    keyboard = std::make_shared<HeadlessKeyboard>();
    return std::make_unique<SharedKeyboard>(keyboard);
}

std::unique_ptr<Mouse> HeadlessPlatform::CreateMouse() {
    if (!options.mouse) return nullptr;
    mouse = std::make_shared<HeadlessMouse>();
    return std::make_unique<SharedMouse>(mouse);
}

std::unique_ptr<AudioDevice> HeadlessPlatform::OpenAudio(int channels, int samplesPerSecond, int bitsPerSample) {
    // Only 16-bit mono or stereo at a positive rate opens; a refused request leaves an earlier
    // audio device in place.
    if (!options.audio || bitsPerSample != 16 || channels < 1 || channels > 2 || samplesPerSecond <= 0)
        return nullptr;
    audio = std::make_shared<HeadlessAudioDevice>(clock, channels, samplesPerSecond);
    return std::make_unique<SharedAudio>(audio);
}

void HeadlessPlatform::ShowMessageBox(const std::string& text, const std::string& caption) {
    WriteMessageBoxLine(text, caption);
    boxes.push_back(MessageBoxRecord{text, caption});
}

// The state belongs to this platform, so two platforms with the same seed give the same series,
// whatever else calls NextRandom.
int HeadlessPlatform::Random() { return NextRandom(&randomState); }

}  // namespace plat
