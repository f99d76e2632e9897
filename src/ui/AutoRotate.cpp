/*
 * Adds Speed times the frame time to a running angle and applies it to the scale and angle
 * captured in Start.
 */
#include "ui/AutoRotate.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

ENGINE_COMPONENT(AutoRotate);

void AutoRotate::Start() {
    baseScale = GetNode().Scale();
    baseAngle = GetNode().Angle();
}

void AutoRotate::Update() {
    if (!isRotate) return;
    turned += Speed * engine::Time::DeltaTime();
    engine::Node& node = GetNode();
    const float flip = std::cos(glm::radians(turned));
    switch (axisType) {
        case AxisType::Forward: node.SetAngle(baseAngle + turned); break;
        case AxisType::Back: node.SetAngle(baseAngle - turned); break;
        case AxisType::Up:
        // Scales from baseScale, since multiplying the current width would lose it near 90
        // degrees; at 180 the factor is -1, a mirror image.
        case AxisType::Down: node.SetScale({baseScale.x * flip, baseScale.y}); break;
        case AxisType::Left:
        case AxisType::Right: node.SetScale({baseScale.x, baseScale.y * flip}); break;
    }
}
