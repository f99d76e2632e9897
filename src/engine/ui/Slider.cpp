/*
 * Keeps one number inside a range and mirrors it into the anchors of a fill node and a handle
 * node. A press or drag goes through Follow, which turns the pointer position into a share of the
 * track, then through SetNormalizedValue into Set, where clamping, redrawing and notification
 * happen in that order. Changes that leave the number alone but move its place, such as a new
 * range or direction, call ShowValue themselves. The offset recorded at the press is shared with
 * the drags that follow it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {
ENGINE_COMPONENT(Slider);

void Slider::Describe(Fields& f) {
    Selectable::Describe(f);
    f("minValue", minValue)("maxValue", maxValue)("value", value)("wholeNumbers", wholeNumbers)(
        "direction", direction)("fillRect", fillRect)("handleRect", handleRect);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::OnFieldsLoaded() {
    Selectable::OnFieldsLoaded();
    // Assigned directly rather than through Set, so loading brings the value into range without
    // raising onValueChanged.
    value = Clamp(value);
    ShowValue();
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// The bounds are sorted first because std::clamp needs low <= high and minValue may be the larger
// one. Rounding takes halves away from zero, so 2.5 becomes 3.
float Slider::Clamp(float v) const {
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    Set(value, true);
    // Set returns early when the value still fits, yet its share may have moved: 5 in 0..10 is
    // 0.5, but in 0..20 it is 0.25.
    ShowValue();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers = on;
    Set(value, true);
}

void Slider::SetDirection(SliderDirection value_) {
    direction = value_;
    ShowValue();
}

void Slider::SetFillRect(Node* node) {
    fillRect = node;
    ShowValue();
}

void Slider::SetHandleRect(Node* node) {
    handleRect = node;
    ShowValue();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero; it counts as share 0.
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float share) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(share, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    if (v == value) return;
    value = v;
    // The anchors move before listeners run, so a listener sees the slider already in its new
    // place.
    ShowValue();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::ShowValue() {
    const int axis = Axis();
    const float share = NormalizedValue();
    if (Node* fill = fillRect.Get()) {
        glm::vec2 anchorMin = fill->AnchorMin(), anchorMax = fill->AnchorMax();
        // Only the component along the axis is replaced; the other keeps its anchors. With share
        // 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed, and the handle sits at 0.3 or
        // 0.7.
        anchorMin[axis] = Reversed() ? 1 - share : 0;
        anchorMax[axis] = Reversed() ? 1 : share;
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (Node* handle = handleRect.Get()) {
        glm::vec2 anchorMin = handle->AnchorMin(), anchorMax = handle->AnchorMax();
        anchorMin[axis] = anchorMax[axis] = Reversed() ? 1 - share : share;
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

Node* Slider::Track() const {
    if (const Node* handle = handleRect.Get(); handle && handle->Parent()) return handle->Parent();
    if (const Node* fill = fillRect.Get(); fill && fill->Parent()) return fill->Parent();
    return &GetNode();
}

namespace {

/// A window point in a node's own units.
glm::vec2 ToLocal(const Node& node, glm::vec2 screen) {
    const Canvas* canvas = node.GetComponentInParent<Canvas>();
    const glm::mat3 toScreen =
        (canvas ? canvas->WorldToScreen() : DefaultWorldToScreen()) * node.LocalToWorld();
    return glm::vec2(glm::inverse(toScreen) * glm::vec3(screen, 1));
}

}  // namespace

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!InteractableInHierarchy() || !ActiveAndEnabled()) return;
    // Cleared on each accepted press, so an offset from an earlier grab cannot shift this one.
    grabOffset = 0;
    // A press on the handle keeps the handle under the finger; a press elsewhere jumps to it.
    if (Node* handle = handleRect.Get()) {
        const glm::vec2 onHandle = ToLocal(*handle, event.position);
        if (handle->LocalRect().Contains(onHandle)) {
            const Node& track = *Track();
            // Both points are taken in track units along the axis. Pressing at 43 with the
            // handle's centre at 40 stores 3, so dragging to 53 places the centre at 50. The value
            // stays put until the first drag.
            grabOffset =
                ToLocal(track, event.position)[Axis()] -
                track.InverseTransformPoint(handle->TransformPoint(handle->LocalRect().Center()))[Axis()];
            return;
        }
    }
    Follow(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (InteractableInHierarchy() && ActiveAndEnabled()) Follow(event);
}

void Slider::Follow(const PointerEvent& event) {
    const Node& track = *Track();
    const Rect rect = track.LocalRect();
    const int axis = Axis();
    // A track without length gives no share to compute, so the value is left as it was.
    if (rect.size[axis] <= 0) return;
    const float at = ToLocal(track, event.position)[axis] - grabOffset;
    // With the track starting at -100 and 200 long, a point at 50 gives 0.75; a reversed slider
    // turns that into 0.25.
    float share = std::clamp((at - rect.min[axis]) / rect.size[axis], 0.0f, 1.0f);
    if (Reversed()) share = 1 - share;
    SetNormalizedValue(share);
}

}  // namespace engine
