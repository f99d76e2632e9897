/*
 * Holds the key and pointer state that the window feeds in and the game polls. KeyDown and
 * SetPointer note a new press in a flag that stays set until EndFrame, so EndFrame has to come
 * after the frame's polling.
 */
#include "engine/input/Input.h"

#include <array>

namespace engine {
namespace {
// Key values serve as indexes, so Other must stay the last key: its value 11 gives 12 slots.
constexpr std::size_t keyCount = static_cast<std::size_t>(Key::Other) + 1;
std::array<bool, keyCount> held{}, pressedNow{};
glm::vec2 pointer{0, 0};
bool pointerHeld = false;
bool pointerDown = false;
std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}
}  // namespace

bool Input::GetKeyDown(Key key) {
    return pressedNow[Index(key)];
}
bool Input::GetKey(Key key) {
    return held[Index(key)];
}
glm::vec2 Input::PointerPosition() {
    return pointer;
}
bool Input::PointerHeld() {
    return pointerHeld;
}
bool Input::PointerDownThisFrame() {
    return pointerDown;
}

void Input::KeyDown(Key key) {
    // A KeyDown for a key already held is no new press.
    if (!held[Index(key)]) pressedNow[Index(key)] = true;
    held[Index(key)] = true;
}

void Input::KeyUp(Key key) {
    held[Index(key)] = false;
}

void Input::SetPointer(glm::vec2 screen, bool isHeld) {
    pointer = screen;
    if (isHeld && !pointerHeld) pointerDown = true;
    pointerHeld = isHeld;
}

void Input::EndFrame() {
    pressedNow.fill(false);
    pointerDown = false;
    held.fill(false);
}

}  // namespace engine
