/*
 * Moves the content node in answer to drags, the wheel, code and its own momentum, and reports
 * each change through onValueChanged. Every path works out a wanted position and ends in
 * SetContentPosition, which holds locked axes still, refreshes the bounds and raises the signal.
 * Limits are checked by CalculateOffset against the cached bounds, so UpdateBounds has to run
 * before it. LateUpdate adds the motion that no event drives: the spring, the momentum and the
 * speed measured during a drag.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/mat3x3.hpp>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {
ENGINE_COMPONENT(ScrollRect);

namespace {

constexpr float edgeSlack = 0.001f;  // closer than this to a limit counts as on it
constexpr float restingSpeed = 1;    // canvas units a second below which motion stops

/// A critically damped spring from `current` towards `target` that arrives in about `smoothTime`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    // Keeps an elasticity of 0 from dividing by zero below.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 however long the frame, so the spring cannot
    // blow up. With smoothTime 0.1 and a frame of 0.02, x is 0.4 and decay about 0.67; content at
    // rest 100 from its target ends the frame about 94 away.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {  // overshot: stop on the target
        output = target;
        speed = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

/// How far content pulled `overStretch` past an edge shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result nears viewSize but never reaches it: in a view of 400, a pull of 100 shows as
    // about 48. The sign follows overStretch.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::Describe(Fields& f) {
    f("content", content)("viewport", viewport)("horizontal", horizontal)("vertical", vertical)(
        "movement", movement)("elasticity", elasticity)("inertia", inertia)(
        "decelerationRate", decelerationRate)("scrollSensitivity", scrollSensitivity);
}

Node& ScrollRect::Viewport() const {
    if (Node* view = viewport.Get()) return *view;
    return GetNode();
}

void ScrollRect::SetDirections(bool canScrollHorizontally, bool canScrollVertically) {
    horizontal = canScrollHorizontally;
    vertical = canScrollVertically;
}

void ScrollRect::SetInertia(bool on, float rate) {
    inertia = on;
    // A share above 1 would make the content speed up by itself, and a negative one has no real
    // fractional power in LateUpdate.
    decelerationRate = std::clamp(rate, 0.0f, 1.0f);
}

// --- Bounds -----------------------------------------------------------------------------------------------

ScrollRect::Bounds ScrollRect::ViewBounds() {
    UpdateBounds();
    return viewBounds;
}

ScrollRect::Bounds ScrollRect::ContentBounds() {
    UpdateBounds();
    return contentBounds;
}

void ScrollRect::UpdateBounds() {
    Node& view = Viewport();
    const Rect viewRect = view.LocalRect();
    viewBounds = {viewRect.min, viewRect.Max()};
    Node* node = content.Get();
    if (!node) {
        // Without content nothing is hidden and no limit is crossed.
        contentBounds = viewBounds;
        return;
    }
    const glm::mat3 toView = view.WorldToLocal() * node->LocalToWorld();
    const Rect rect = node->LocalRect();
    glm::vec2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
    for (const glm::vec2 corner :
         {rect.min, rect.Max(), glm::vec2(rect.min.x, rect.Max().y), glm::vec2(rect.Max().x, rect.min.y)}) {
        const glm::vec2 at = glm::vec2(toView * glm::vec3(corner, 1));
        min = glm::min(min, at);
        max = glm::max(max, at);
    }
    // Content smaller than the view behaves as if it filled it, grown around its pivot.
    glm::vec2 size = max - min;
    glm::vec2 center = (min + max) * 0.5f;
    // Content 300 high in a view of 400 with pivot y 1 has an excess of 100: the centre drops by
    // 50 and the top edge stays where it was.
    const glm::vec2 excess = viewBounds.Size() - size;
    const glm::vec2 pivot = node->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0) continue;
        center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
        size[axis] = viewBounds.Size()[axis];
    }
    contentBounds = {center - size * 0.5f, center + size * 0.5f};
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0, 0};
    if (movement == ScrollMovement::Unrestricted) return offset;
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        // The result is added to the position to bring it back. With the view at 0 to 400 and
        // content at -100 to 500, a delta of 150 leaves a gap of 50 at the low end and gives -50;
        // a delta of -150 gives 50. UpdateBounds makes the content at least as big as the view, so
        // both ends cannot show a gap at once.
        const float minOffset = viewBounds.min[axis] - (contentBounds.min[axis] + delta[axis]);
        const float maxOffset = viewBounds.max[axis] - (contentBounds.max[axis] + delta[axis]);
        if (minOffset < -edgeSlack)
            offset[axis] = minOffset;
        else if (maxOffset > edgeSlack)
            offset[axis] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    Node* node = content.Get();
    if (!node) return;
    const glm::vec2 now = node->Position();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    // A request that changes nothing, such as one along a locked axis, raises no signal.
    if (position == now) return;
    node->SetPosition(position);
    UpdateBounds();
    Changed();
}

void ScrollRect::Changed() {
    const glm::vec2 normalized = NormalizedPosition();
    // Stored before the listeners run: LateUpdate then does not report the same change again, and
    // a listener that moves the content leaves its own newer bounds here.
    previousView = viewBounds;
    previousContent = contentBounds;
    onValueChanged.Invoke(normalized);
}

// --- Normalized position ----------------------------------------------------------------------------------

glm::vec2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    glm::vec2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
        // With nothing hidden the division below has no meaning, so the answer is one end or the
        // other.
        if (hidden <= edgeSlack) {
            result[axis] = viewBounds.min[axis] > contentBounds.min[axis] + edgeSlack ? 1.0f : 0.0f;
            continue;
        }
        // A view at 0 to 400 over content at -150 to 850 hides 600 and gives 150 / 600 = 0.25.
        // Stretched content goes below 0 or above 1, as this is not clamped.
        result[axis] = (viewBounds.min[axis] - contentBounds.min[axis]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    // Each axis moves on its own, so listeners can be called twice, the first time with only x
    // applied.
    SetNormalizedOn(0, value.x);
    SetNormalizedOn(1, value.y);
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    Node* node = content.Get();
    if (!node) return;
    UpdateBounds();
    const float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
    // The reverse of NormalizedPosition: 0.25 of 600 hidden puts the content's low edge 150 below
    // the view's.
    const float wantedMin = viewBounds.min[axis] - value * hidden;
    glm::vec2 position = node->Position();
    position[axis] += wantedMin - contentBounds.min[axis];
    velocity[axis] = 0;
    SetContentPosition(position);
}

// --- Pointer ----------------------------------------------------------------------------------------------

bool ScrollRect::LocalCursor(const PointerEvent& event, glm::vec2& local) const {
    const Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
    const glm::mat3 toScreen =
        (canvas ? canvas->WorldToScreen() : DefaultWorldToScreen()) * Viewport().LocalToWorld();
    // A viewport scaled to nothing has no inverse; local is then left unset and callers drop the
    // event.
    if (std::abs(glm::determinant(toScreen)) < 1e-12f) return false;
    local = glm::vec2(glm::inverse(toScreen) * glm::vec3(event.position, 1));
    return true;
}

void ScrollRect::OnPointerDown(PointerEvent&) {
    // A finger on a moving list stops it.
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!content || !ActiveAndEnabled()) return;
    UpdateBounds();
    // Start from where the press was, so that the distance before a drag begins is not lost.
    PointerEvent press = event;
    press.position = event.pressPosition;
    if (!LocalCursor(press, pointerStart)) return;
    contentStart = content->Position();
    velocity = {0, 0};
    dragging = true;
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!dragging || !content) return;
    glm::vec2 cursor;
    if (!LocalCursor(event, cursor)) return;
    UpdateBounds();
    // Measured from the start of the drag rather than from the last event, so the content returns
    // to the same place under the finger after being held at an edge.
    glm::vec2 position = contentStart + (cursor - pointerStart);
    const glm::vec2 offset = CalculateOffset(position - content->Position());
    position += offset;
    // The position is now on the limit, and subtracting the damped offset lets part of the stretch
    // back in: 100 too far in a view of 400 ends about 48 past the edge. Clamped content stays on
    // the limit.
    if (movement == ScrollMovement::Elastic) {
        // Past an edge the content follows the finger less and less.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewBounds.Size()[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEvent&) {
    dragging = false;
}

void ScrollRect::OnScroll(PointerEvent& event) {
    if (!content || !ActiveAndEnabled()) return;
    UpdateBounds();
    // Wheel steps turned away (positive y) bring the top of the content into view.
    glm::vec2 delta{event.scroll.x, -event.scroll.y};
    // A view that scrolls one way takes the stronger of the two wheel axes, so a sideways wheel
    // still moves a vertical list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    glm::vec2 position = content->Position() + delta * scrollSensitivity;
    // Elastic content may pass the edge here; LateUpdate springs it back, more softly because of
    // the flag set below.
    if (movement == ScrollMovement::Clamped) position += CalculateOffset(position - content->Position());
    scrolling = true;
    SetContentPosition(position);
}

// --- Frame ------------------------------------------------------------------------------------------------

void ScrollRect::LateUpdate() {
    Node* node = content.Get();
    if (!node) return;
    UpdateBounds();
    const float deltaTime = Time::UnscaledDeltaTime();
    // The frame's length is a divisor further down.
    if (deltaTime <= 0) return;
    const glm::vec2 offset = CalculateOffset({0, 0});
    if (!dragging && (offset != glm::vec2(0) || velocity != glm::vec2(0))) {
        glm::vec2 position = node->Position();
        for (int axis = 0; axis < 2; ++axis) {
            // Chosen for each axis: the spring acts only where a limit is crossed, while the other
            // axis can go on coasting.
            if (movement == ScrollMovement::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                const float smoothTime = scrolling ? elasticity * 3 : elasticity;
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, deltaTime);
                if (std::abs(speed) < restingSpeed) speed = 0;
                velocity[axis] = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at a rate of 0.135,
                // a speed of 1000 is 135 after one second, however many frames that took.
                velocity[axis] *= std::pow(decelerationRate, deltaTime);
                if (std::abs(velocity[axis]) < restingSpeed) velocity[axis] = 0;
                position[axis] += velocity[axis] * deltaTime;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movement == ScrollMovement::Clamped) {
            const glm::vec2 back = CalculateOffset(position - node->Position());
            position += back;
        }
        SetContentPosition(position);
    }
    if (dragging && inertia) {
        // The speed a release would keep: the recent motion, smoothed over a few frames.
        const glm::vec2 now = (node->Position() - previousPosition) / deltaTime;
        // A frame of 0.02 takes a fifth of the new speed. The cap keeps frames longer than 0.1
        // from overshooting it.
        velocity = glm::mix(velocity, now, std::min(1.0f, deltaTime * 10));
    }
    UpdateBounds();
    // Catches what did not pass through SetContentPosition, such as a resized viewport or a list
    // that changed its content's length.
    if (viewBounds != previousView || contentBounds != previousContent) Changed();
    previousPosition = node->Position();
    scrolling = false;
}

void ScrollRect::OnDisable() {
    // A drag cut short this way must not resume, nor old momentum carry on, when the view is
    // enabled again.
    dragging = false;
    velocity = {0, 0};
}

}  // namespace engine
