/*
 * Draws a frame: cameras in depth order, each over the same sorted list of enabled renderers, then
 * the canvases on top. Everything passes through one DrawList, so meshes can batch across
 * renderers. Renderers join the live list when enabled and leave it when disabled; their order is
 * worked out anew for each frame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {
ENGINE_COMPONENT(SortingGroup);

namespace {

std::vector<Renderer*>& Live() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

int lastCalls = 0;

struct SortKey {
    int layer;
    int order;
    int innerLayer;
    int innerOrder;
};

// In a group, the group's layer and order come first and the renderer's own only break ties. With
// a group at order 5, a child at order 100 still draws before an ungrouped renderer at order 6 in
// the same layer.
SortKey KeyOf(const Renderer& renderer) {
    const SortingGroup* group = renderer.GetNode().GetComponentInParent<SortingGroup>();
    const int own = Layers::SortingOrder(renderer.sortingLayer);
    if (!group) return {own, renderer.sortingOrder, 0, 0};
    return {Layers::SortingOrder(group->sortingLayer), group->sortingOrder, own, renderer.sortingOrder};
}

}  // namespace

void Renderer::OnEnable() {
    Live().push_back(this);
}
void Renderer::OnDisable() {
    std::erase(Live(), this);
}

std::vector<Renderer*> Renderer::Sorted() {
    std::vector<std::pair<SortKey, Renderer*>> keyed;
    keyed.reserve(Live().size());
    for (Renderer* renderer : Live()) keyed.emplace_back(KeyOf(*renderer), renderer);
    // Stable: renderers with equal keys draw in the order they were enabled.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const SortKey& x = a.first;
        const SortKey& y = b.first;
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        if (x.innerLayer != y.innerLayer) return x.innerLayer < y.innerLayer;
        return x.innerOrder < y.innerOrder;
    });
    std::vector<Renderer*> sorted;
    sorted.reserve(keyed.size());
    for (const auto& [key, renderer] : keyed) sorted.push_back(renderer);
    return sorted;
}

void RenderSystem::Draw(RenderDevice& device, bool present) {
    DrawList list(device);
    const std::vector<Camera*> cameras = Camera::All();
    bool cleared = false;
    const std::vector<Renderer*> renderers = Renderer::Sorted();
    for (Camera* camera : cameras) {
        if (camera->clear) {
            // Clear goes straight to the device, so pending triangles of earlier cameras must be
            // sent first, or they would appear over the cleared picture.
            list.Flush();
            device.Clear(camera->clearColor);
            cleared = true;
        }
        if (camera->drawsCanvases) continue;
        const glm::mat3 toScreen = camera->WorldToScreenMatrix();
        for (Renderer* renderer : renderers)
            if (camera->Sees(renderer->GetNode().Layer())) renderer->Render(list, toScreen);
    }
    if (!cleared) device.Clear(Color::Hex(0xFFF4E0));
    Canvas::DrawAll(list);
    list.Flush();
    // Read after the last flush, which may itself add a call.
    lastCalls = list.Calls();
    if (present) device.Present();
}

int RenderSystem::LastCalls() {
    return lastCalls;
}

}  // namespace engine
