#pragma once
// Takes customers from a node pool and gives them back.

#include <string>

namespace engine {
class Node;
}
class Character;

namespace CharacterMgr {

/// A node of the pool `poolName` (made from `templateNode` the first time) under `parent`; its
/// Character, or null when the template carries none.
Character* CreatCharacter(const std::string& poolName, engine::Node* templateNode, engine::Node* parent);
void DestroryCharacter(const std::string& poolName, engine::Node& node);

}  // namespace CharacterMgr
