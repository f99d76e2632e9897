/*
 * Drives the hole of the dim image through two material values, its centre and its radius.
 * SetTarget leads to RefreshMask, which measures the target in canvas units, sets the starting
 * radius and lets SetRadius start the tween; each tween step goes through ApplyRadius.
 */
#include "guide/CircleGuidanceController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/MessageManager.h"
#include "guide/GuideController.h"
#include "guide/GuideGeometry.h"

ENGINE_COMPONENT(CircleGuidanceController);

void CircleGuidanceController::Describe(engine::Fields& f) {
    f("shrinkVelocity", _shrinkVelocity)("shrinkTime", _shrinkTime);
}

void CircleGuidanceController::Awake() {
    _image = GetNode().GetComponent<engine::Image>();
    if (_image) {
        _image->GetMaterial().kind = "DimHole";
        // Read here, before SetTarget first writes the alpha, so that the template's value can be
        // restored for each target.
        dimAlpha = _image->Alpha();
    }
    canvas = const_cast<engine::Node*>(GuideGeometry::CanvasNodeOf(GetNode()));
}

void CircleGuidanceController::SetTarget(engine::Node* value) {
    target = value;
    if (_image) _image->SetAlpha(dimAlpha);  // shown again at the template's dim
    RefreshMask();
}

void CircleGuidanceController::RefreshMask() {
    engine::Node* space = canvas.Get();
    if (!target || !space) return;
    // Corners: bottom-left, top-left, top-right, bottom-right, in the canvas's units.
    const auto corners = GuideGeometry::CornersIn(*target, *space);
    // Half the diagonal, so the closed circle still passes through the target's corners: a 60 by
    // 80 rectangle gives 50.
    _radius = glm::distance(corners[0], corners[2]) * 0.5f;
    center = {(corners[0].x + corners[3].x) * 0.5f, (corners[0].y + corners[1].y) * 0.5f};
    if (_image) _image->GetMaterial().SetVector("_Center", {center.x, center.y, 0, 0});
    // The hole starts wide, from the canvas's corners, and keeps what is left of the last one.
    for (const glm::vec2 corner : GuideGeometry::CornersIn(*space, *space))
        _currentRadius = 0.5f * std::max(glm::distance(corner, center), _currentRadius);
    ApplyRadius(_currentRadius);
    SetRadius();
}

void CircleGuidanceController::SetRadius() {
    // Drops tweens that are over; otherwise the list would grow with each new target.
    std::erase_if(mScoreSequence, [](const engine::Tween& t) { return !t.IsActive(); });
    engine::Tween shrink =
        engine::Tween::To<float>([this] { return _currentRadius; }, [this](float r) { ApplyRadius(r); },
                                 _radius, _shrinkVelocity, AsOwner());
    shrink.OnComplete([] {
        MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GUIDE_FRESHTIPTEXT, {1});
        // The guide controller may be gone by the time the shrink ends, hence the null test.
        if (GuideController* guide = GuideController::Inst()) guide->ShowGuideTips();
    });
    mScoreSequence.push_back(shrink);
}

void CircleGuidanceController::Stop() {
    for (engine::Tween& shrink : mScoreSequence) shrink.Kill();
    // _currentRadius keeps the value reached, and the next RefreshMask takes it into account.
    mScoreSequence.clear();
}

void CircleGuidanceController::ApplyRadius(float radius) {
    // Stored even without an image, because the tween reads its start from this field.
    _currentRadius = radius;
    if (_image) _image->GetMaterial().SetFloat("_Slider", radius);
}
