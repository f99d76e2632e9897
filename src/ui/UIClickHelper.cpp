/*
 * Answers both questions with a hit test at the pointer's position, where a null result means that
 * nothing of the interface was hit.
 */
#include "ui/UIClickHelper.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

bool UIClickHelper::IsClickPointInUI(bool isTouch) {
    if (isTouch && !engine::Input::PointerHeld()) return false;
    return engine::EventSystem::HitTestUI(engine::Input::PointerPosition()) != nullptr;
}

bool UIClickHelper::IsClickPointInUI(const engine::Canvas& canvas) {
    if (!engine::Input::PointerHeld()) return false;
    return engine::EventSystem::HitTestUI(engine::Input::PointerPosition(), &canvas) != nullptr;
}
