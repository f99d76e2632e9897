// Node tweens move what they are given over frames and stop when the node goes.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"

namespace engine {
namespace {

TEST(NodeTweensTest, MovesOverFramesAndDiesWithTheNode) {
    Node& node = SceneManager::Active().AddRoot("mover");
    Tween move = NodeTweens::Move(node, {100, 0}, 1).SetEase(Ease::Linear);
    bool completed = false;
    move.OnComplete([&] { completed = true; });
    for (int i = 0; i < 30; ++i) Engine::Frame(1.0f / 60);
    EXPECT_NEAR(node.Position().x, 50, 0.5);
    node.Destroy();
    for (int i = 0; i < 60; ++i) Engine::Frame(1.0f / 60);  // the tween must not touch the freed node
    EXPECT_FALSE(completed);
    EXPECT_FALSE(move.IsActive());
    SceneManager::Reset();
}

}  // namespace
}  // namespace engine
