/*
 * Checks opening a window, drawing to it, resizing it, and how process signals show up among its
 * polled events. The tests choose the display through environment variables, which are
 * process-wide, so each sets what it needs before opening.
 */
#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Window.h"

namespace engine {
namespace {

template <class T>
int CountOf(const std::vector<InputEvent>& events) {
    return static_cast<int>(
        std::ranges::count_if(events, [](const InputEvent& e) { return std::holds_alternative<T>(e); }));
}

TEST(Window, WithoutADisplayOpenGivesOneLineOfReason) {
    // A video driver left set, such as the dummy one, could open a window even without a display,
    // so it is cleared too.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    std::string reason;
    EXPECT_FALSE(Window::Open({}, reason));
    EXPECT_THAT(reason, testing::HasSubstr("display"));
    EXPECT_EQ(reason.find('\n'), std::string::npos);
}

TEST(Window, DrawsResizesAndTurnsSignalsIntoOneQuit) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string reason;
    const auto window = Window::Open({.title = "test", .size = {120, 200}, .software = true}, reason);
    ASSERT_TRUE(window) << reason;
    EXPECT_EQ(window->PixelSize(), glm::ivec2(120, 200));
    EXPECT_FLOAT_EQ(window->PixelDensity(), 1.0f);
    window->Device().Clear(Color{0, 1, 0, 1});
    const Capture frame = window->Device().Read();
    ASSERT_EQ(frame.width, 120);
    EXPECT_EQ(frame.rgba[1], 255);
    window->Device().Present();
    // Empties the queue so that the count below sees only the resize that follows.
    window->PollEvents();

    window->SetPointSize({240, 400});
    const auto resized = window->PollEvents();
    ASSERT_EQ(CountOf<Resize>(resized), 1);
    EXPECT_EQ(std::get<Resize>(
                  *std::ranges::find_if(resized, [](auto& e) { return std::holds_alternative<Resize>(e); }))
                  .size,
              glm::ivec2(240, 400));

    // A raised signal is handled before raise returns, so both are pending by the next poll and
    // must merge into one Quit.
    std::raise(SIGTERM);
    std::raise(SIGINT);
    EXPECT_EQ(CountOf<Quit>(window->PollEvents()), 1);
    std::raise(SIGINT);
    EXPECT_EQ(CountOf<Quit>(window->PollEvents()), 0);  // the game is already leaving
}

}  // namespace
}  // namespace engine
