/*
 * Finds the pool node and builds the bubble template once, then clones that template for each
 * request. A missing pool or template leaves the manager usable but without bubbles.
 */
#include "shop/extras/BubbleMgr.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "framework/RandomSystem.h"
#include "model/EnumNames.h"
#include "shop/extras/BubbleItem.h"

BubbleMgr::BubbleMgr() {
    if (engine::Node* gameRoot = engine::SceneManager::FindNamed("GameRoot")) root = gameRoot->Find(RootPath);
    if (!root) engine::LogError("the shop has no bubble pool GameRoot/{}", RootPath);
    bubble = engine::Templates::Build(BubbleTemplate);
}

BubbleMgr::~BubbleMgr() = default;

BubbleItem* BubbleMgr::CreatBubble(engine::Node& origin) {
    if (!root || !bubble) return nullptr;
    engine::Node& made = engine::Templates::Clone(*bubble, *root);
    made.SetWorldPosition(origin.WorldPosition());
    // Starts at zero scale so that the clone cannot show at full size before its first physics
    // step.
    made.SetScale({0, 0});
    made.SetAngle(static_cast<float>(RandomSystemUtil::RandomSeedNormally(-60, 59)));
    BubbleItem& item = made.GetOrAddComponent<BubbleItem>();
    // The number is cast straight to BubbleType, so the order Red, AdRed, Exp, Dia fixes which
    // value means which kind.
    const auto type = static_cast<BubbleType>(RandomSystemUtil::RandomSeedNormally(0, 3));
    item.Creat(type);
    // Named by its kind ("BubbleExp", "BubbleAdRed"), so that a driver script can pick one.
    made.SetName("Bubble" + std::string(EnumName(type)));
    return &item;
}
