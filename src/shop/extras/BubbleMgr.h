#pragma once
// Makes the cat's reward bubbles under the shop's bubble pool, each of a random kind and tilt.

#include <memory>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {
class Node;
}
class BubbleItem;

class BubbleMgr {
public:
    static constexpr std::string_view BubbleTemplate = "Game/Bubble";
    static constexpr std::string_view RootPath = "GameBg/Pools/BubblePoor";  // under "GameRoot"

    BubbleMgr();
    ~BubbleMgr();

    /// A new bubble at the origin's place; null without a template or a pool.
    BubbleItem* CreatBubble(engine::Node& origin);

    engine::Ref<engine::Node> root;
    std::unique_ptr<engine::Node> bubble;  // the template
};
