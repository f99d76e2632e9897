#include "guide/HollowOutMask.h"

#include <algorithm>

#include <glm/mat3x3.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "guide/GuideGeometry.h"

ENGINE_COMPONENT(HollowOutMask);

void HollowOutMask::Awake() {
    Graphic::Awake();
    _cacheTrans = &GetNode();
    blocksInput = true;
}

void HollowOutMask::Update() {
    _canRefresh = true;
    _RefreshView();
}

void HollowOutMask::SetTarget(engine::Node* target) {
    _canRefresh = true;
    _target = target;
    _RefreshView();
}

void HollowOutMask::_RefreshView() {
    if (!_canRefresh) return;
    _canRefresh = false;
    if (!_target || !_cacheTrans) {
        _SetTarget({0, 0}, {0, 0});
        SetVerticesDirty();
        return;
    }
    const auto corners = GuideGeometry::CornersIn(*_target, *_cacheTrans);
    glm::vec2 min = corners[0], max = corners[0];
    for (const glm::vec2 c : corners) min = glm::min(min, c), max = glm::max(max, c);
    _SetTarget(min, max);
}

void HollowOutMask::_SetTarget(glm::vec2 min, glm::vec2 max) {
    if (min == _targetMin && max == _targetMax) return;
    _targetMin = min;
    _targetMax = max;
    SetVerticesDirty();
}

void HollowOutMask::BuildMesh(engine::Mesh& mesh) {
    if (_targetMin == glm::vec2(0) && _targetMax == glm::vec2(0)) {
        Graphic::BuildMesh(mesh);  // a plain dim
        return;
    }
    const glm::vec2 size = GetNode().Size(), pivot = GetNode().Pivot();
    const float left = -pivot.x * size.x, right = (1 - pivot.x) * size.x;
    const float bottom = -pivot.y * size.y, top = (1 - pivot.y) * size.y;
    const glm::vec2 uv{0, 0};
    // Outer top-left, top-right, bottom-right, bottom-left, then the hole's corners in the same turn.
    for (const glm::vec2 p : {glm::vec2(left, top), glm::vec2(right, top), glm::vec2(right, bottom),
                              glm::vec2(left, bottom), glm::vec2(_targetMin.x, _targetMax.y), _targetMax,
                              glm::vec2(_targetMax.x, _targetMin.y), _targetMin})
        mesh.AddVertex(p, uv, color);
    for (const auto [a, b, c] :
         {std::array{4, 0, 1}, std::array{4, 1, 5}, std::array{5, 1, 2}, std::array{5, 2, 6},
          std::array{6, 2, 3}, std::array{6, 3, 7}, std::array{7, 3, 0}, std::array{7, 0, 4}})
        mesh.AddTriangle(a, b, c);
}

bool HollowOutMask::AcceptsTouch(glm::vec2 screen, const glm::mat3& localToScreen) const {
    if (!_target) return true;
    const glm::vec3 local = glm::inverse(localToScreen) * glm::vec3(screen, 1);
    const bool inside = local.x >= _targetMin.x && local.x <= _targetMax.x && local.y >= _targetMin.y &&
                        local.y <= _targetMax.y;
    return !inside;
}
