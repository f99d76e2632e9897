#pragma once
// The guide's box mask: a dim drawn as a frame around a rectangular hole over the target, which also
// filters touches: a touch inside the hole passes through to what lies below, any other is caught.
// Without a target it is a plain dim that catches every touch. It follows its target every frame.

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

class HollowOutMask : public engine::Graphic {
public:
    void SetTarget(engine::Node* target);
    bool AcceptsTouch(glm::vec2 screen, const glm::mat3& localToScreen) const override;
    glm::vec2 TargetMin() const { return _targetMin; }
    glm::vec2 TargetMax() const { return _targetMax; }

protected:
    void Awake() override;
    void Update() override;
    void BuildMesh(engine::Mesh& mesh) override;

private:
    void _RefreshView();
    void _SetTarget(glm::vec2 min, glm::vec2 max);

    engine::Ref<engine::Node> _target;
    engine::Ref<engine::Node> _cacheTrans;
    glm::vec2 _targetMin{0, 0}, _targetMax{0, 0};  // the hole in this node's own units
    bool _canRefresh = true;
};
