#pragma once
// What the window tells the engine, one event at a time, in the order it happened. Positions are pixels
// of the drawing surface (the same pixels the RenderDevice draws in), y down. The mouse is pointer 0,
// and so is the first finger; further fingers take the next free numbers.

#include <string>
#include <variant>

#include <glm/vec2.hpp>

namespace engine {

enum class PointerButton { Primary, Secondary, Middle };

struct PointerDown {
    int pointer = 0;
    glm::vec2 position{0};
    PointerButton button = PointerButton::Primary;
};
struct PointerMove {
    int pointer = 0;
    glm::vec2 position{0};
    bool pressed = false;  // a button or finger is down: a drag
};
struct PointerUp {
    int pointer = 0;
    glm::vec2 position{0};
    PointerButton button = PointerButton::Primary;
};
/// The wheel or a two-finger scroll: positive y scrolls the content up (the wheel turned away),
/// positive x to the right; in wheel notches.
struct Wheel {
    glm::vec2 delta{0};
    glm::vec2 position{0};  // where the pointer is
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab, Other };

/// A key press. Escape arrives as Key::Back, the phone's back key.
struct KeyDown {
    Key key = Key::Other;
    int code = 0;  // the platform's key code, for keys without a name here
    bool shift = false, control = false, repeat = false;
};
/// Text committed by the keyboard or the input method.
struct TextInput {
    std::string text;  // UTF-8
};
/// The input method's composition in progress; empty text when it ends.
struct TextEditing {
    std::string text;  // UTF-8
    int cursor = 0;    // in code points
    int length = 0;    // code points selected
};
/// Ctrl+V: the clipboard's text.
struct Paste {
    std::string text;
};
/// The drawing surface has a new size in pixels.
struct Resize {
    glm::ivec2 size{0};
};
/// Minimised (the game pauses) and shown again.
struct Pause {};
struct Resume {};
struct FocusGained {};
struct FocusLost {};
/// The window was closed, or SIGINT or SIGTERM arrived: leave in good order.
struct Quit {};

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, Wheel, KeyDown, TextInput, TextEditing,
                                Paste, Resize, Pause, Resume, FocusGained, FocusLost, Quit>;

}  // namespace engine
