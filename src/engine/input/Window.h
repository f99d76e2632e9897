#pragma once
// The game's one window: it owns the drawing device and turns what the system reports into InputEvents.
// It is high-DPI aware: the drawing surface may have more pixels than the window has screen points, and
// positions in events are in drawing pixels, so that drawing and hit testing share one space.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"
#include "engine/render/RenderDevice.h"

namespace engine {

struct WindowOptions {
    std::string title = "milktea";
    glm::ivec2 size{540, 960};  // screen points
    bool resizable = true;
    bool vsync = true;
    /// Draw in software even when a GPU is there (tests, machines whose driver misbehaves).
    bool software = false;
    /// Called once the display has answered, before the window and its drawing device are made (the
    /// longest part of opening): work that needs a display to be worth starting can overlap that.
    std::function<void()> onDisplay;
};

class Window {
public:
    virtual ~Window() = default;

    /// Opens the window; null and a reason (one line, for the user) when there is no display or SDL fails.
    /// Also installs the SIGINT and SIGTERM handlers that turn into a Quit event.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& reason);

    virtual RenderDevice& Device() = 0;
    /// Everything that happened since the last call, oldest first.
    virtual std::vector<InputEvent> PollEvents() = 0;
    /// Sleeps until the system has an event for the window or `milliseconds` have passed; how a
    /// minimised game waits without spending the processor.
    virtual void WaitForEvents(int milliseconds) = 0;

    /// Size of the drawing surface in pixels.
    virtual glm::ivec2 PixelSize() const = 0;
    /// Size in screen points (what the user set by resizing).
    virtual glm::ivec2 PointSize() const = 0;
    /// Drawing pixels per screen point: 1 on a plain screen, 2 on a typical high-DPI one.
    float PixelDensity() const;

    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetPointSize(glm::ivec2 size) = 0;
    /// Starts delivering TextInput and TextEditing; `caret` (drawing pixels) is where the input method
    /// should put its candidate list.
    virtual void StartTextInput(PixelRect caret) = 0;
    virtual void StopTextInput() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace engine
