#pragma once
// What a component implements to take pointer events. A tap reaches a node that carries a handler
// anywhere in its rectangle (or on its sprite when it has no size).

#include <glm/vec2.hpp>

#include "engine/core/Object.h"

namespace engine {

class Node;

struct PointerEvent {
    glm::vec2 position{0, 0};       // window pixels, y down
    glm::vec2 pressPosition{0, 0};  // where the pointer went down
    glm::vec2 delta{0, 0};          // movement since the last event, pixels
    glm::vec2 scroll{0, 0};         // wheel steps
    Ref<Node> pressed;              // the node that took the press
    bool dragging = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// The pointer came over the handler; with a touch screen that is when the finger goes down.
    virtual void OnPointerEnter(PointerEvent&) {}
    /// The pointer left it; with a touch screen, when the finger lifts.
    virtual void OnPointerExit(PointerEvent&) {}
    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}
    /// Down and up on the same handler without a drag in between.
    virtual void OnPointerClick(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
    virtual void OnScroll(PointerEvent&) {}
    /// Takes drags that start on it or on a node below it (scroll views).
    virtual bool WantsDrag() const { return false; }
    virtual bool WantsScroll() const { return false; }
};

}  // namespace engine
