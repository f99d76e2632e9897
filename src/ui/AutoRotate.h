#pragma once
// Spins a node at a steady speed. On the flat canvas a turn about the depth axis (Back, Forward) is
// a turn of the node; a turn about an axis in the plane (Up, Down, Left, Right) shows as the node
// flipping over, its width or height following the cosine of the angle.

#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

BOOST_DEFINE_ENUM_CLASS(AxisType, Up, Down, Left, Right, Back, Forward)

class AutoRotate : public engine::Component {
public:
    AxisType axisType = AxisType::Up;
    float Speed = -50;  // degrees per second
    bool isRotate = true;

    void Describe(engine::Fields& f) override {
        f("axisType", axisType)("Speed", Speed)("isRotate", isRotate);
    }

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec2 baseScale{1, 1};
    float baseAngle = 0;
    float turned = 0;
};
