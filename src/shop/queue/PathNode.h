#pragma once
// One waiting point of the row, or the counter point: whether a customer has been sent to it, and
// the customer standing there. Its marker sprite is all but invisible in play.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class SpriteRenderer;
}
class Character;

class PathNode : public engine::Component {
public:
    bool isUsed = false;  // a customer has been sent here (or stands at the counter)
    bool isshop = false;
    bool isLock = false;  // the player's level unlocks this point
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<Character> character;  // who stands here; null for nobody

    void Describe(engine::Fields& f) override;
    void SetObj(Character* who);
    /// Nobody stands here.
    bool ObjNull() const { return !character; }

protected:
    void Start() override;
};
