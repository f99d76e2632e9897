#pragma once
// Keys and the pointer as the game polls them: a key pressed in this frame (Escape is the back key),
// the pointer's place. The window (or the driver) feeds events in before the frame's components run.

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"

namespace engine {

namespace Input {

/// True during the frame in which the key went down.
bool GetKeyDown(Key key);
bool GetKey(Key key);
glm::vec2 PointerPosition();
bool PointerHeld();
/// True during the frame in which the pointer went down.
bool PointerDownThisFrame();
/// True during the frame in which the pointer went down.
bool PointerDownThisFrame();

/// Fed by the window or the driver.
void KeyDown(Key key);
void KeyUp(Key key);
void SetPointer(glm::vec2 screen, bool held);
/// Called by the engine at the end of each frame: the window reports presses only, so every key is
/// up again.
void EndFrame();

}  // namespace Input

}  // namespace engine
