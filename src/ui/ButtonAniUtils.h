#pragma once
// The press animation of a button: the node grows while the pointer is on it (on a touch screen,
// while the finger is down) and shrinks back when it leaves, and the pointer events of the node are
// handed to optional actions. Every button bound through ExtendUtil::ButtonAction gets one.

#include <functional>

#include <glm/vec2.hpp>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
}

class ButtonAniUtils : public engine::Component, public engine::PointerHandler {
public:
    using Action = std::function<void(engine::Node& node, engine::PointerEvent& event)>;

    bool isScale = true;
    glm::vec2 Scala{1, 1};     // the resting scale
    float coefficient = 1.1f;  // how much bigger while pressed
    float time = 0.5f;         // seconds of each grow and shrink

    void Describe(engine::Fields& f) override;

    void AddBtnUtil_ClickListener(Action action) { click = std::move(action); }
    void AddBtnUtil_ClickDownListener(Action action) { down = std::move(action); }
    void AddBtnUtil_ClickUpListener(Action action) { up = std::move(action); }
    void AddBtnUtil_EnterListener(Action action) { enter = std::move(action); }
    void AddBtnUtil_ExitListener(Action action) { exit = std::move(action); }
    void RemoveBtnUtil_ClickListener() { click = {}; }
    void RemoveBtnUtil_ClickDownListener() { down = {}; }
    void RemoveBtnUtil_ClickUpListener() { up = {}; }
    void RemoveBtnUtil_EnterListener() { enter = {}; }
    void RemoveBtnUtil_ExitListener() { exit = {}; }

    void OnPointerEnter(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void ScaleTo(glm::vec2 target);
    void Run(const Action& action, engine::PointerEvent& event);

    engine::Tween scaling;
    Action click, down, up, enter, exit;
};
