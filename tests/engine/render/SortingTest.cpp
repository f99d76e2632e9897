// World renderers draw by sorting layer, then order; a sorting group moves its subtree as one.

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class Marker : public Renderer {
public:
    void Render(DrawList&, const glm::mat3&) override {}
};

TEST(SortingTest, LayerThenOrderThenGroup) {
    Scene& scene = SceneManager::Active();
    const auto add = [&](Node& parent, const char* layer, int order) -> Marker& {
        Marker& marker = parent.AddChild(layer).AddComponent<Marker>();
        marker.sortingLayer = layer;
        marker.sortingOrder = order;
        return marker;
    };
    Node& root = scene.AddRoot("root");
    Marker& front = add(root, "Foreground", 0);
    Marker& game2 = add(root, "Game", 2);
    Marker& game1 = add(root, "Game", 1);
    Marker& back = add(root, "Background", 9);
    Node& figure = root.AddChild("figure");
    auto& group = figure.AddComponent<SortingGroup>();
    group.sortingLayer = "Game";
    group.sortingOrder = 3;
    Marker& inner = add(figure, "Default", -5);  // lifted to the group's place
    EXPECT_EQ(Renderer::Sorted(), (std::vector<Renderer*>{&back, &game1, &game2, &inner, &front}));
    SceneManager::Reset();
}

}  // namespace
}  // namespace engine
