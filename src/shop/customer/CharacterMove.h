#pragma once
// Moves a customer along the floor: to its waiting point, one point forward, to the counter and out
// of the shop. Speed falls with the distance from the head of the row (1 unit/s at point 0, 0.4 at
// point 4). A plain object owned by its customer; its tweens belong to the customer's node.

#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
}
class Character;

class CharacterMove {
public:
    CharacterMove(float speed, engine::Node& self, int pathId, Character& owner);

    /// Walks to waiting point `PathId`: `Aniaction1` at the start, `action` on arrival.
    void DOMove(int PathId, std::function<void()> action, std::function<void()> Aniaction1);
    /// Leaves point 0 for the counter.
    void GoToServer();
    /// Leaves the counter for the end point and goes back to the pool there.
    void GoOut();
    /// At the head of the row with the counter free: the service button may send this customer on.
    void MoveOver();
    /// Stops any walk without finishing it.
    void Kill();

    float speed = 1;  // world units per second
    engine::Tween tweener;
    engine::Sequence sq;
    engine::Ref<engine::Node> selfTrans;
    int PathId = 0;
    engine::Ref<Character> m_Character;

private:
    /// Tweens the node's world x to `x` over `seconds`.
    engine::Tween MoveX(float x, float seconds, bool linear);
};
