/*
 * Records who stands at a point and fades the point's marker to 1 % opacity at the start.
 */
#include "shop/queue/PathNode.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "shop/customer/Character.h"

ENGINE_COMPONENT(PathNode);

void PathNode::Describe(engine::Fields& f) {
    f("isUsed", isUsed)("isshop", isshop)("isLock", isLock);
}

// Passing null empties the point: ObjNull tests this reference and not isUsed.
void PathNode::SetObj(Character* who) {
    character = who;
}

void PathNode::Start() {
    renderer = GetNode().GetComponent<engine::SpriteRenderer>();
    if (renderer) renderer->color = engine::Color{1, 1, 1, 0.01f};
}
