/*
 * Keeps a component's own switch in step with the world, which is told only when the effective
 * state changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() {
    MarkDead();
}

void Component::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    // The flag is already stored, so a switch made under an inactive node still counts in
    // ActiveAndEnabled later.
    if (!node || !node->ActiveInHierarchy() || destroying) return;
    if (on && !live) {
        World::Get().GoLive(*this);
    } else if (!on && live) {
        World::Get().GoIdle(*this);
    }
}

bool Component::ActiveAndEnabled() const {
    return enabled && node && node->ActiveInHierarchy() && !destroying;
}

const std::string& Component::TypeName() const {
    static const std::string unknown = "Component";
    return type ? type->name : unknown;
}

}  // namespace engine
