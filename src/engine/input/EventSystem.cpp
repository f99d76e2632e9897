/*
 * Finds the node under a window point and delivers pointer events to the handlers on it. Canvases
 * are searched before the world, and both from the front backwards. PointerDown picks the click
 * target and the drag target for the whole gesture and keeps them in one shared press record;
 * PointerMove and PointerUp work from that record and do nothing without a press. Scroll stands
 * apart from it and looks up its own target each time.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/input/PointerHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The gesture in progress. The two targets may differ: a press on a button inside a scroll view
// keeps the button for the click and the view for the drag.
struct Press {
    PointerEvent event;
    Ref<Node> target;      // the handler's node under the press
    Ref<Node> dragTarget;  // the node whose handler took the drag
    bool down = false;
};

Press press;
bool enabled = true;

// Gives the first handler that is active and enabled; a node whose handlers are all disabled
// counts as having none.
PointerHandler* HandlerOf(const Node& node) {
    for (const auto& component : node.Components())
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get());
            handler && component->ActiveAndEnabled())
            return handler;
    return nullptr;
}

template <class Want>
Node* NearestHandler(Node* from, Want want) {
    // Climbs towards the root. Just the first live handler of a node is asked, so its answer
    // decides for that node.
    for (Node* at = from; at; at = at->Parent())
        if (PointerHandler* handler = HandlerOf(*at); handler && want(*handler)) return at;
    return nullptr;
}

bool InsideRect(const Node& node, const glm::mat3& worldToScreen, glm::vec2 screen) {
    const glm::mat3 toScreen = worldToScreen * node.LocalToWorld();
    // Takes the point back into the node's own space, so that a rotated or scaled node can be
    // tested against its plain rectangle.
    const glm::vec2 local = glm::vec2(glm::inverse(toScreen) * glm::vec3(screen, 1));
    return node.LocalRect().Contains(local);
}

/// Walks a canvas subtree front to back; returns the node that catches the point.
Node* HitCanvasNode(Node& node, const glm::mat3& worldToScreen, glm::vec2 screen) {
    if (!node.ActiveInHierarchy()) return nullptr;
    const glm::mat3 toScreen = worldToScreen * node.LocalToWorld();
    for (const auto& component : node.Components()) {
        if (!component->ActiveAndEnabled()) continue;
        // A group that is not interactable still takes taps (its controls ignore them), so nothing
        // behind it acts; only one that does not block lets them through.
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            group && !group->blocksRaycasts)
            return nullptr;
        // A point outside the mask rules out the whole subtree, including children that reach
        // beyond the mask.
        if (dynamic_cast<const RectMask*>(component.get()) && !InsideRect(node, worldToScreen, screen))
            return nullptr;
    }
    // Children come before the node itself, last one first, so a button wins over the panel that
    // holds it. They are tried even when the point is outside this node's rectangle, since a child
    // may stick out of it.
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child)
        if (Node* hit = HitCanvasNode(**child, worldToScreen, screen)) return hit;
    if (node.Size() == glm::vec2(0) || !InsideRect(node, worldToScreen, screen)) return nullptr;
    const Graphic* graphic = node.GetComponent<Graphic>();
    // A live graphic can refuse the point, and then the node is not hit even if it has a handler.
    if (graphic && graphic->ActiveAndEnabled() && !graphic->AcceptsTouch(screen, toScreen)) return nullptr;
    if (HandlerOf(node)) return &node;
    // Returned although nothing here will act on the tap: a hit ends the search, which keeps the
    // tap from whatever lies behind.
    if (graphic && graphic->ActiveAndEnabled() && graphic->BlocksInput()) return &node;
    return nullptr;
}

// The handler may sit on the renderer's node or on an ancestor. One with a size is judged by its
// own rectangle alone; one without a size is judged by the bounds of the renderer at hand.
Node* HitWorld(glm::vec2 screen) {
    const std::vector<Renderer*> renderers = Renderer::Sorted();
    Camera* camera = Camera::Main();
    const glm::mat3 toScreen = camera ? camera->WorldToScreenMatrix() : DefaultWorldToScreen();
    const glm::vec2 world = glm::vec2(glm::inverse(toScreen) * glm::vec3(screen, 1));
    for (auto it = renderers.rbegin(); it != renderers.rend(); ++it) {
        Node& node = (*it)->GetNode();
        Node* handler = NearestHandler(&node, [](PointerHandler&) { return true; });
        if (!handler) continue;
        if (handler->Size() != glm::vec2(0)) {
            if (InsideRect(*handler, toScreen, screen)) return handler;
            continue;
        }
        glm::vec2 min, max;
        if ((*it)->Bounds(min, max) && world.x >= min.x && world.y >= min.y && world.x <= max.x &&
            world.y <= max.y)
            return handler;
    }
    return nullptr;
}

/// Every live handler on the node hears the event (a button and its press animation, say).
void Send(Node* node, void (PointerHandler::*call)(PointerEvent&), PointerEvent& event) {
    if (!node) return;
    // Collected before the first call, because a handler may change the node's components while it
    // runs. Each one is checked again before its turn, as an earlier handler may have destroyed or
    // disabled it.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : node->Components())
        if (dynamic_cast<PointerHandler*>(component.get())) handlers.emplace_back(component.get());
    for (const Ref<Component>& component : handlers)
        if (component && component->ActiveAndEnabled())
            (dynamic_cast<PointerHandler*>(component.Get())->*call)(event);
}

}  // namespace

Node* EventSystem::HitTestUI(glm::vec2 screen, const Canvas* only) {
    const std::vector<Canvas*> canvases = Canvas::Sorted();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (only && *canvas != only) continue;
        if (Node* hit = HitCanvasNode((*canvas)->GetNode(), (*canvas)->WorldToScreen(), screen)) return hit;
    }
    return nullptr;
}

Node* EventSystem::HitTest(glm::vec2 screen) {
    if (Node* hit = HitTestUI(screen)) return hit;
    return HitWorld(screen);
}

bool EventSystem::HasHandler(const Node& node) {
    return HandlerOf(node) != nullptr;
}

glm::vec2 EventSystem::CenterOnScreen(const Node& node) {
    const Canvas* canvas = node.GetComponentInParent<Canvas>();
    Camera* camera = Camera::Main();
    const glm::mat3 toScreen = canvas   ? canvas->WorldToScreen()
                               : camera ? camera->WorldToScreenMatrix()
                                        : DefaultWorldToScreen();
    // Without a size the rectangle says nothing about what is drawn, so the renderer's bounds are
    // used: from (2, 2) to (4, 6) the centre is (3, 4) in world units.
    if (!canvas && node.Size() == glm::vec2(0))
        if (const Renderer* renderer = node.GetComponentInChildren<Renderer>()) {
            glm::vec2 min, max;
            if (renderer->Bounds(min, max)) return glm::vec2(toScreen * glm::vec3((min + max) * 0.5f, 1));
        }
    const glm::vec2 world = node.TransformPoint(node.LocalRect().Center());
    return glm::vec2(toScreen * glm::vec3(world, 1));
}

void EventSystem::PointerDown(glm::vec2 screen) {
    if (!enabled) return;
    press = {};
    press.down = true;
    press.event.position = press.event.pressPosition = screen;
    Node* hit = HitTest(screen);
    // A node that was hit only because its graphic blocks input is no click target, but the search
    // for a drag target below still starts from it.
    press.target = hit && HandlerOf(*hit) ? hit : nullptr;
    press.event.pressed = press.target;
    Send(press.target.Get(), &PointerHandler::OnPointerEnter, press.event);
    Send(press.target.Get(), &PointerHandler::OnPointerDown, press.event);
    // A drag may start anywhere below a scroll view, also on its buttons.
    if (hit) press.dragTarget = NearestHandler(hit, [](PointerHandler& h) { return h.WantsDrag(); });
}

void EventSystem::PointerMove(glm::vec2 screen) {
    if (!press.down) return;
    // The movement must be taken before the old position is overwritten.
    press.event.delta = screen - press.event.position;
    press.event.position = screen;
    if (!press.event.dragging) {
        // Measured from where the press began, so small moves add up: (6, 7) away is about 9.2 and
        // still a press, (6, 8) is 10 and starts the drag. Without a drag target the press stays a
        // possible click however far it moves.
        if (glm::length(screen - press.event.pressPosition) < dragThreshold || !press.dragTarget) return;
        press.event.dragging = true;
        Send(press.dragTarget.Get(), &PointerHandler::OnBeginDrag, press.event);
    }
    // The move that begins a drag also arrives here, so OnBeginDrag is followed at once by OnDrag
    // with the same movement.
    Send(press.dragTarget.Get(), &PointerHandler::OnDrag, press.event);
}

void EventSystem::PointerUp(glm::vec2 screen) {
    if (!press.down) return;
    press.event.delta = screen - press.event.position;
    press.event.position = screen;
    // Cleared before any handler runs, so a PointerUp or PointerMove made from inside one returns
    // at once.
    press.down = false;
    Send(press.target.Get(), &PointerHandler::OnPointerUp, press.event);
    Send(press.target.Get(), &PointerHandler::OnPointerExit, press.event);
    if (press.event.dragging) {
        Send(press.dragTarget.Get(), &PointerHandler::OnEndDrag, press.event);
    } else if (Node* target = press.target.Get()) {
        // A click counts only where the pointer is released over the same handler.
        Node* under = HitTest(screen);
        // The point may now lie on a blocking graphic below the target, such as a label on a
        // button, so a descendant counts as the target too.
        if (under == target || (under && target->IsAncestorOf(*under)))
            Send(target, &PointerHandler::OnPointerClick, press.event);
    }
    press = {};
}

void EventSystem::Scroll(glm::vec2 screen, glm::vec2 steps) {
    if (!enabled) return;
    PointerEvent event;
    event.position = screen;
    event.scroll = steps;
    Node* hit = HitTest(screen);
    // The node under the pointer often has no use for the wheel, so the nearest one upwards that
    // wants it gets the event.
    if (Node* target = hit ? NearestHandler(hit, [](PointerHandler& h) { return h.WantsScroll(); }) : nullptr)
        Send(target, &PointerHandler::OnScroll, event);
}

void EventSystem::Cancel() {
    press = {};
}
void EventSystem::SetEnabled(bool on) {
    enabled = on;
    if (!on) press = {};
}

namespace {

void CollectTargets(const Node& node, std::vector<std::string>& out) {
    if (!node.ActiveInHierarchy()) return;
    // The hit test has to return this very node, which leaves out covered ones; their children are
    // still tried.
    if (HandlerOf(node) && EventSystem::HitTest(EventSystem::CenterOnScreen(node)) == &node)
        out.push_back(node.IndexedPath());
    for (const auto& child : node.Children()) CollectTargets(*child, out);
}

}  // namespace

std::vector<std::string> EventSystem::Targets() {
    std::vector<std::string> targets;
    for (Scene* scene : SceneManager::Loaded())
        for (const auto& root : scene->Roots()) CollectTargets(*root, targets);
    return targets;
}

}  // namespace engine
