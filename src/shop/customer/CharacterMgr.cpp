/*
 * Bridges customers to the node pool. Spawning yields the Character on the node, or logs and
 * returns null; the node itself stays spawned in that case, and despawning takes the node, not the
 * Character.
 */
#include "shop/customer/CharacterMgr.h"

#include "engine/core/Log.h"
#include "framework/PoolManager.h"
#include "shop/customer/Character.h"

namespace CharacterMgr {

Character* CreatCharacter(const std::string& poolName, engine::Node* templateNode, engine::Node* parent) {
    engine::Node& node = PoolManager::NodeSpawn(poolName, templateNode, parent);
    Character* character = node.GetComponent<Character>();
    if (!character) engine::LogError("the customer template of {} has no Character", poolName);
    return character;
}

void DestroryCharacter(const std::string& poolName, engine::Node& node) {
    PoolManager::NodeDespawn(poolName, node);
}

}  // namespace CharacterMgr
