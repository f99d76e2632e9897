/*
 * Keeps one callable per pointer event: the engine calls the OnPointer overrides, which hand the
 * stored action to Run, while the listener methods only swap what is stored.
 */
#pragma once
// Forwards the pointer's click, press, enter and exit on its node to one action each; setting an action
// replaces the one before.

#include <functional>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

class UIEventAction : public engine::Component, public engine::PointerHandler {
public:
    using Action = std::function<void()>;

    void RegisterClickListener(Action action) { PointerClickAction = std::move(action); }
    void RegisterClickDownListener(Action action) { PointerDownAction = std::move(action); }
    void RegisterClickEnterListener(Action action) { PointerEnterAction = std::move(action); }
    void RegisterClickExitListener(Action action) { PointerExitAction = std::move(action); }
    // Storing an empty function turns the event off; removing twice, or before anything was
    // registered, changes nothing.
    void RemoveClickListener() { PointerClickAction = {}; }
    void RemoveClickDownListener() { PointerDownAction = {}; }
    void RemoveClickEnterListener() { PointerEnterAction = {}; }
    void RemoveClickExitListener() { PointerExitAction = {}; }

    // The event object is not passed on, so an action that needs the pointer's position must get
    // it elsewhere.
    void OnPointerClick(engine::PointerEvent&) override { Run(PointerClickAction); }
    void OnPointerDown(engine::PointerEvent&) override { Run(PointerDownAction); }
    void OnPointerEnter(engine::PointerEvent&) override { Run(PointerEnterAction); }
    void OnPointerExit(engine::PointerEvent&) override { Run(PointerExitAction); }

    Action PointerClickAction, PointerDownAction, PointerEnterAction, PointerExitAction;

private:
    static void Run(const Action& action) {
        // Calling an empty std::function throws std::bad_function_call, so events without an
        // action are skipped here.
        if (action) action();
    }
};
