#pragma once
// The component base of every view: five optional actions, one for each moment of the component's
// life (wake, start, enable, disable, destroy). Code that cannot derive from a view, such as scripts
// loaded at run time, hooks into a view's life through them. A moment whose action is empty does
// nothing. Subclasses that override a moment call the HotBehaviour version first.

#include <functional>

#include "engine/scene/Component.h"

class HotBehaviour : public engine::Component {
public:
    std::function<void()> awakeAction;
    std::function<void()> startAction;
    std::function<void()> enableAction;
    std::function<void()> disableAction;
    std::function<void()> destroyAction;

protected:
    void Awake() override { Run(awakeAction); }
    void Start() override { Run(startAction); }
    void OnEnable() override { Run(enableAction); }
    void OnDisable() override { Run(disableAction); }
    void OnDestroy() override { Run(destroyAction); }

private:
    static void Run(const std::function<void()>& action) {
        if (action) action();
    }
};
