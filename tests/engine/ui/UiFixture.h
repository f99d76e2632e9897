#pragma once
// A canvas in a fresh scene for widget tests, with window points for places on its nodes. The output
// is the design size, so one window pixel is one canvas unit, y down.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {

class UiFixture : public testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    void SetUp() override {
        root = &SceneManager::Active().AddRoot("Canvas");
        canvas = &root->AddComponent<Canvas>();
    }
    void TearDown() override { SceneManager::Reset(); }

    /// The window point of a point in a node's own units.
    glm::vec2 Screen(const Node& node, glm::vec2 local) const {
        return glm::vec2(canvas->WorldToScreen() * node.LocalToWorld() * glm::vec3(local, 1));
    }
    glm::vec2 Center(const Node& node) const { return Screen(node, node.LocalRect().Center()); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Frame(frame);
    }
    /// Presses at `from`, moves by `by` in `steps` moves with a frame after each, and releases.
    static void Drag(glm::vec2 from, glm::vec2 by, int steps) {
        EventSystem::PointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            EventSystem::PointerMove(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            Engine::Frame(frame);
        }
        EventSystem::PointerUp(from + by);
    }
    static void Tap(glm::vec2 at) {
        EventSystem::PointerDown(at);
        EventSystem::PointerUp(at);
    }

    Node* root = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine
