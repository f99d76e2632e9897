/*
 * Places nodes by world position and angle and sets rectangle anchors. The engine takes an angle
 * relative to the parent, so SetWorldAngle converts using WorldAngle, which reads it back from the
 * world matrix.
 */
#include "framework/TransformExtends.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace TransformExtends {
namespace {

void SetWorldAngle(engine::Node& t, float degrees) {
    const float parentAngle = t.Parent() ? WorldAngle(*t.Parent()) : 0;
    // Under a parent turned by 30 degrees, a wanted 90 becomes an own angle of 60.
    t.SetAngle(degrees - parentAngle);
}

}  // namespace

float WorldAngle(const engine::Node& t) {
    const glm::mat3& world = t.LocalToWorld();
    // world[0] is the matrix's first column, the direction of the node's x axis: (0, 1) gives 90
    // degrees.
    return glm::degrees(std::atan2(world[0][1], world[0][0]));
}

void ResetTransform(engine::Node& t) {
    t.SetWorldPosition({0, 0});
    SetWorldAngle(t, 0);
    t.SetScale({1, 1});
}

void SetTOWorldTransform(engine::Node& t, glm::vec2 position, float angle, glm::vec2 localScale) {
    t.SetWorldPosition(position);
    SetWorldAngle(t, angle);
    t.SetScale(localScale);
    t.SetParent(nullptr, true);
}

void SetAnchorsTop(engine::Node& rect) {
    rect.SetAnchors(topAnchors, topAnchors);
    rect.SetPivot(pivot);
}

void SetAnchorsBottom(engine::Node& rect) {
    rect.SetAnchors(bottomAnchors, bottomAnchors);
    rect.SetPivot(pivot);
}

void SetAnchorsMiddle(engine::Node& rect) {
    rect.SetAnchors(pivot, pivot);
    rect.SetPivot(pivot);
}

}  // namespace TransformExtends
