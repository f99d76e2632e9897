#pragma once
// A sprite that acts as a button: a click runs an action with the pointer event and the values given
// with it. Derive from it for a button whose picture is its whole hit area.

#include <any>
#include <functional>
#include <vector>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

class SpriteButtonBase : public engine::Component, public engine::PointerHandler {
public:
    using ClickAction = std::function<void(engine::PointerEvent&, const std::vector<std::any>&)>;

    void SetClickListener(ClickAction action, std::vector<std::any> obj) {
        ClickActionFun = std::move(action);
        objs = std::move(obj);
    }
    void OnPointerClick(engine::PointerEvent& event) override {
        OnClick(event);
        if (ClickActionFun) ClickActionFun(event, objs);
    }

protected:
    /// The button's own handling of a click, before the action.
    virtual void OnClick(engine::PointerEvent&) {}

    ClickAction ClickActionFun;
    std::vector<std::any> objs;
};
