// The window over SDL: video start-up, the device, and SDL events turned into engine input events.

#include <algorithm>
#include <cstdlib>
#include <map>

#include <SDL.h>

#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Log.h"
#include "engine/input/QuitSignal.h"
#include "engine/input/Window.h"

namespace engine {

namespace {

// Takes over a string that SDL allocated: the copy is made before the free, and null gives an
// empty string.
std::string CopyAndFree(char* text) {
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

// Several SDL keys can share one engine key, as Escape and the Android back button do. Unlisted
// keys become Other, and Translate sends the raw SDL code beside the result, so they can still be
// told apart.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        default: return Key::Other;
    }
}

// Extra buttons give nothing, and Translate then drops their press and their release alike.
std::optional<PointerButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return PointerButton::Primary;
        case SDL_BUTTON_RIGHT: return PointerButton::Secondary;
        case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
        default: return std::nullopt;
    }
}

// Owns the SDL window, the device that draws into it and one start of SDL's video subsystem. Open
// builds it only once all three exist, so the methods use them without checks.
class SdlWindow final : public Window {
public:
    SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderDevice> device)
        : window(window), device(std::move(device)) {}

    ~SdlWindow() override {
        // The device must go while its window still exists. Left to member destruction, it would
        // go only after this body, with the window and video already gone.
        device.reset();
        SDL_DestroyWindow(window);
        // Balances the SDL_InitSubSystem in Open; SDL counts these calls, so other users of video
        // keep it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    RenderDevice& Device() override { return *device; }

    glm::ivec2 PixelSize() const override { return device->Size(); }

    // Screen points, not pixels: on a high-density display a window of 800 points may have 1600
    // pixels across, which is what PixelSize reports.
    glm::ivec2 PointSize() const override {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        return {width, height};
    }

    void SetTitle(const std::string& title) override { SDL_SetWindowTitle(window, title.c_str()); }
    void SetPointSize(glm::ivec2 size) override { SDL_SetWindowSize(window, size.x, size.y); }

    void StartTextInput(PixelRect caret) override {
        const float density = PixelDensity();
        // The caret comes in drawing pixels while SDL wants points: at density 2, x = 300 becomes
        // 150. Fractions are cut off.
        SDL_Rect rect{static_cast<int>(caret.x / density), static_cast<int>(caret.y / density),
                      static_cast<int>(caret.w / density), static_cast<int>(caret.h / density)};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    }

    void StopTextInput() override { SDL_StopTextInput(); }

    void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    // Empties SDL's queue in order; each SDL event adds at most one engine event. A pending quit
    // signal goes first and shares PushQuit with SDL_QUIT, so both together still give one Quit.
    std::vector<InputEvent> PollEvents() override {
        std::vector<InputEvent> events;
        if (QuitSignal::Take()) PushQuit(events);
        for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
        // Hidden and shown again between two frames (as SDL reports a window while it makes it) is no
        // pause: the game never saw it.
        const auto pause = std::find_if(events.begin(), events.end(),
                                        [](const InputEvent& e) { return std::holds_alternative<Pause>(e); });
        if (pause != events.end()) {
            // The search starts at the pause, so a Resume that ends an earlier pause is not paired
            // with a later Pause. Pause, Resume, Pause leaves the last Pause standing.
            const auto resume = std::find_if(
                pause, events.end(), [](const InputEvent& e) { return std::holds_alternative<Resume>(e); });
            if (resume != events.end()) {
                // The later element goes first: erasing from a vector invalidates iterators from
                // that point on, so the other order would spoil `resume`.
                events.erase(resume);
                events.erase(pause);
            }
        }
        return events;
    }

    // Returns at the first event or after the timeout. With a null event pointer SDL leaves the
    // event in its queue, where the next PollEvents finds it.
    void WaitForEvents(int milliseconds) override { SDL_WaitEventTimeout(nullptr, milliseconds); }

private:
    SDL_Window* window;
    std::unique_ptr<SdlRenderDevice> device;
    std::map<SDL_FingerID, int> fingers;  // finger to pointer number
    // Shared by the app events and the window events, so that hidden followed by minimised gives a
    // single Pause, and Resume comes only after a Pause.
    bool minimised = false;
    // Never set back: a window reports Quit once in its life.
    bool quitSent = false;

    /// Screen points to drawing pixels.
    glm::vec2 FromPoints(float x, float y) const { return glm::vec2(x, y) * PixelDensity(); }
    /// Fractions of the window (as fingers report) to drawing pixels.
    glm::vec2 FromFractions(float x, float y) const { return glm::vec2(x, y) * glm::vec2(PixelSize()); }

    void PushQuit(std::vector<InputEvent>& events) {
        if (quitSent) return;
        quitSent = true;
        events.emplace_back(Quit{});
    }

    // Gives a finger the number it already holds, or the lowest free one, and remembers it until
    // Translate sees the finger lifted. SDL's finger ids can be any large value; these numbers
    // stay small and are reused.
    int FingerPointer(SDL_FingerID finger) {
        if (const auto found = fingers.find(finger); found != fingers.end()) return found->second;
        int number = 0;
        // Tries 0, 1, 2 and so on; the step adds `taken`, so the count stops on the first free
        // number. With 0 and 2 in use, 0 is taken, 1 is not, and the result is 1.
        for (bool taken = true; taken; number += taken) {
            taken = false;
            for (const auto& [id, used] : fingers) taken |= used == number;
        }
        fingers[finger] = number;
        return number;
    }

    // Turns one SDL event into at most one engine event, with positions in drawing pixels. Mouse
    // positions arrive in points and finger positions as fractions of the window, hence the two
    // conversions. The mouse is pointer 0, a number the first finger gets too.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
        switch (event.type) {
            case SDL_QUIT: PushQuit(events); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Touches arrive as fingers below; SDL's mouse copies of them would count twice.
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                const auto button = ButtonOf(event.button.button);
                if (!button) break;
                const glm::vec2 at =
                    FromPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    events.emplace_back(PointerDown{0, at, *button});
                } else {
                    events.emplace_back(PointerUp{0, at, *button});
                }
                break;
            }
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                // The last value tells whether a button is held during the move; the mask is zero
                // for plain hovering. Fingers pass true below, as they move only while touching.
                events.emplace_back(PointerMove{
                    0, FromPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                    event.motion.state != 0});
                break;
            case SDL_FINGERDOWN: {
                const int pointer = FingerPointer(event.tfinger.fingerId);
                events.emplace_back(PointerDown{pointer, FromFractions(event.tfinger.x, event.tfinger.y)});
                break;
            }
            case SDL_FINGERMOTION:
                // Motion of a finger that never went down is ignored; FingerPointer would
                // otherwise hand it a number.
                if (fingers.contains(event.tfinger.fingerId)) {
                    events.emplace_back(PointerMove{FingerPointer(event.tfinger.fingerId),
                                                    FromFractions(event.tfinger.x, event.tfinger.y), true});
                }
                break;
            case SDL_FINGERUP: {
                // The number is read before the entry is erased, so the release carries the same
                // number as the press. Erasing then frees it for the next finger.
                const int pointer = FingerPointer(event.tfinger.fingerId);
                fingers.erase(event.tfinger.fingerId);
                events.emplace_back(PointerUp{pointer, FromFractions(event.tfinger.x, event.tfinger.y)});
                break;
            }
            case SDL_MOUSEWHEEL: {
                // With flipped ("natural") scrolling SDL reports the opposite sign; this turns it
                // back, so a flipped -1.5 becomes 1.5.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                events.emplace_back(Wheel{glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip,
                                          FromPoints(static_cast<float>(event.wheel.mouseX),
                                                     static_cast<float>(event.wheel.mouseY))});
                break;
            }
            case SDL_KEYDOWN: {
                const SDL_Keysym& key = event.key.keysym;
                const bool control = (key.mod & KMOD_CTRL) != 0;
                const bool shift = (key.mod & KMOD_SHIFT) != 0;
                // Ctrl+V and Shift+Insert become Paste and send no KeyDown. Repeats are swallowed
                // too, so holding the keys pastes once.
                if ((control && key.sym == SDLK_v) || (shift && key.sym == SDLK_INSERT)) {
                    if (!event.key.repeat) events.emplace_back(Paste{CopyAndFree(SDL_GetClipboardText())});
                    break;
                }
                events.emplace_back(KeyDown{KeyOf(key.sym), key.sym, shift, control, event.key.repeat != 0});
                break;
            }
            case SDL_TEXTINPUT: events.emplace_back(TextInput{event.text.text}); break;
            case SDL_TEXTEDITING:
                events.emplace_back(TextEditing{event.edit.text, event.edit.start, event.edit.length});
                break;
            // Carries a composition too long for the fixed buffer of SDL_TEXTEDITING. Its text is
            // allocated and the receiver must free it, hence CopyAndFree; the extended-text hint
            // in Open asks for these events.
            case SDL_TEXTEDITING_EXT:
                events.emplace_back(
                    TextEditing{CopyAndFree(event.editExt.text), event.editExt.start, event.editExt.length});
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (!minimised) events.emplace_back(Pause{});
                minimised = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (minimised) events.emplace_back(Resume{});
                minimised = false;
                break;
            case SDL_WINDOWEVENT: TranslateWindow(event.window, events); break;
            // Handled by the device alone; no input event is added.
            case SDL_RENDER_DEVICE_RESET:
                LogWarning("Window: the drawing device was reset; pictures are sent to it again");
                device->Renew();
                break;
            default: break;
        }
    }

    void TranslateWindow(const SDL_WindowEvent& event, std::vector<InputEvent>& events) {
        switch (event.event) {
            // The event's own numbers are in points, so the pixel size is asked of the device.
            case SDL_WINDOWEVENT_SIZE_CHANGED: events.emplace_back(Resize{PixelSize()}); break;
            case SDL_WINDOWEVENT_HIDDEN:  // unmapped: what a window manager does to an iconified window
            case SDL_WINDOWEVENT_MINIMIZED:
                if (!minimised) events.emplace_back(Pause{});
                minimised = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            // Also reported when the window first appears; `minimised` is false then, so no Resume
            // is sent.
            case SDL_WINDOWEVENT_SHOWN:
                if (minimised) events.emplace_back(Resume{});
                minimised = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: events.emplace_back(FocusGained{}); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: events.emplace_back(FocusLost{}); break;
            default: break;
        }
    }
};

// Looks only at the environment, and an empty variable counts as unset. SDL_VIDEODRIVER is enough
// by itself, since it may name a driver that needs no display.
bool HasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

// Each failure fills `reason`, undoes the steps already taken, newest first, and returns null.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& reason) {
    // Comes before the display check, so it is done even when no window can open.
    QuitSignal::Install();
    if (!HasDisplay()) {
        reason = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    // The engine handles SIGINT and SIGTERM itself, also when no window is open.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The software renderer draws into the window's own shared-memory framebuffer. Left to itself, SDL
    // would first open a hidden OpenGL test window to choose, which maps the whole GL driver (some
    // 60 MB resident with a software rasteriser) into a game that then never uses it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = fmt::format("no display: {}", SDL_GetError());
        return nullptr;
    }
    // Runs once video is up but before the window exists.
    if (options.onDisplay) options.onDisplay();
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
    if (!window) {
        reason = fmt::format("cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = nullptr;
    if (!options.software) {
        renderer = SDL_CreateRenderer(
            window, -1, SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    }
    // Reached when software drawing was asked for or the accelerated renderer failed. Vsync is
    // requested only for the accelerated one.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        reason = fmt::format("cannot draw in the window: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Reports the flags the renderer really has, which may differ from the options.
    LogInfo("Window: drawing with {}{}", info.name,
            (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " and vsync" : "");
    // Text input starts on desktops by default; only a focused text field should have it.
    SDL_StopTextInput();
    // From here the device holds the renderer and the SdlWindow holds the window.
    return std::make_unique<SdlWindow>(window, std::make_unique<SdlRenderDevice>(renderer));
}

}  // namespace engine
