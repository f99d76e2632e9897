/*
 * Draws UI trees into a DrawList, one canvas after another. Enabled canvases sit in one shared
 * list, which DrawAll goes through by sortingOrder. For each canvas DrawNode walks down the nodes:
 * it gathers a node's fade and clip, draws its graphics and then its children, so a parent lies
 * behind its subtree. ScreenBounds turns a node's corners into the pixel rectangle that a mask
 * clips to.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace engine {
ENGINE_COMPONENT(Canvas);
ENGINE_COMPONENT(CanvasGroup);
ENGINE_COMPONENT(RectMask);

namespace {

std::vector<Canvas*>& Live() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::optional<PixelRect> Intersect(const std::optional<PixelRect>& a, const PixelRect& b) {
    // Without a clip so far, b stands alone. Otherwise the overlap is taken: {0, 0, 100, 100} with
    // {80, 50, 50, 100} gives {80, 50, 20, 50}. Rectangles that don't meet give a size of zero,
    // not a negative one.
    if (!a) return b;
    const int x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const int x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
    return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void DrawNode(const Node& node, DrawList& list, const glm::mat3& worldToScreen, float alpha) {
    if (!node.ActiveInHierarchy()) return;
    const std::optional<PixelRect> outerClip = list.Clip();
    bool clipped = false;
    // Groups and masks are read in a pass of their own, so they hold for the node's graphics
    // whatever the component order. Alphas multiply down the tree: a 0.5 group inside a 0.5 group
    // draws at 0.25.
    for (const auto& component : node.Components()) {
        if (!component->ActiveAndEnabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) alpha *= group->alpha;
        if (dynamic_cast<const RectMask*>(component.get())) {
            if (const auto bounds = ScreenBounds(node, worldToScreen)) {
                list.SetClip(Intersect(outerClip, *bounds));
                clipped = true;
            }
        }
    }
    if (alpha <= 0) return;
    const glm::mat3 localToScreen = worldToScreen * node.LocalToWorld();
    for (const auto& component : node.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->ActiveAndEnabled())
            graphic->Render(list, localToScreen, alpha);
    for (const auto& child : node.Children()) DrawNode(*child, list, worldToScreen, alpha);
    if (clipped) list.SetClip(outerClip);
}

}  // namespace

void Canvas::Describe(Fields& f) {
    f("camera", camera)("sortingOrder", sortingOrder);
}

void Canvas::Awake() {
    Node& node = GetNode();
    // Only a root canvas is placed in the world; one under a parent keeps its own anchors, size
    // and scale.
    if (!node.Parent()) {
        node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        node.SetSizeDelta(Screen::designSize);
        node.SetScale(glm::vec2(1 / Screen::unitsPerWorldUnit));
        node.SetPosition({0, 0});
    }
}

void Canvas::OnEnable() {
    Live().push_back(this);
}
void Canvas::OnDisable() {
    std::erase(Live(), this);
}

glm::mat3 Canvas::WorldToScreen() const {
    if (const Camera* view = camera.Get(); view && view->ActiveAndEnabled())
        return view->WorldToScreenMatrix();
    return DefaultWorldToScreen();
}

void Canvas::Draw(DrawList& list) {
    list.SetClip(std::nullopt);
    DrawNode(GetNode(), list, WorldToScreen(), 1);
    list.SetClip(std::nullopt);
}

std::vector<Canvas*> Canvas::Sorted() {
    // Sort a copy: the live list keeps the order of enabling, which the stable sort preserves
    // between equal sortingOrder values.
    std::vector<Canvas*> sorted = Live();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return sorted;
}

void Canvas::DrawAll(DrawList& list) {
    for (Canvas* canvas : Sorted()) canvas->Draw(list);
}

std::optional<PixelRect> ScreenBounds(const Node& node, const glm::mat3& worldToScreen) {
    const auto corners = node.WorldCorners();
    // The limits start inverted, so the first corner replaces both.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec2 corner : corners) {
        const glm::vec2 p = glm::vec2(worldToScreen * glm::vec3(corner, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    if (hi.x < lo.x || hi.y < lo.y) return std::nullopt;
    // Round outward so that partly covered pixels count: 10.2 to 20.1 becomes x 10 and width 11.
    const int x = static_cast<int>(std::floor(lo.x)), y = static_cast<int>(std::floor(lo.y));
    return PixelRect{x, y, static_cast<int>(std::ceil(hi.x)) - x, static_cast<int>(std::ceil(hi.y)) - y};
}

}  // namespace engine
