#pragma once
// A scroll view: dragging moves a content node inside a viewport, a release keeps the momentum and
// lets it die down, and content dragged past its edges stretches and springs back (Elastic), stops
// at them (Clamped) or goes anywhere (Unrestricted). The wheel scrolls too. Clipping is the job of a
// RectMask on the viewport. The content is a child of the viewport, unrotated and unscaled relative
// to it; the content's position is kept in the viewport's units.

#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Signal.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

class Node;

BOOST_DEFINE_ENUM_CLASS(ScrollMovement, Unrestricted, Elastic, Clamped)

class ScrollRect : public Component, public PointerHandler {
public:
    void Describe(Fields& f) override;

    /// Raised with the normalized position whenever the content moves or changes size.
    Signal<glm::vec2> onValueChanged;

    Node* Content() const { return content.Get(); }
    void SetContent(Node* value) { content = value; }
    /// The viewport; the scroll view's own node when none is set.
    Node& Viewport() const;
    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }
    void SetDirections(bool canScrollHorizontally, bool canScrollVertically);
    ScrollMovement Movement() const { return movement; }
    void SetMovement(ScrollMovement value) { movement = value; }
    void SetInertia(bool on, float rate = 0.135f);
    void SetScrollSensitivity(float unitsPerStep) { scrollSensitivity = unitsPerStep; }

    /// Canvas units a second that the content is moving by itself.
    glm::vec2 Velocity() const { return velocity; }
    void SetVelocity(glm::vec2 value) { velocity = value; }
    void StopMovement() { velocity = {0, 0}; }

    /// 0 to 1 on each axis: 0 shows the left or bottom end of the content, 1 the right or top end.
    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 value);
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }

    /// Bounds of the viewport and of the content, in viewport units (the content at least as big as
    /// the viewport, grown around its pivot).
    struct Bounds {
        glm::vec2 min{0, 0}, max{0, 0};
        glm::vec2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    Bounds ViewBounds();
    Bounds ContentBounds();

    void OnPointerDown(PointerEvent&) override;
    void OnBeginDrag(PointerEvent&) override;
    void OnDrag(PointerEvent&) override;
    void OnEndDrag(PointerEvent&) override;
    void OnScroll(PointerEvent&) override;
    bool WantsDrag() const override { return true; }
    bool WantsScroll() const override { return true; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void UpdateBounds();
    /// How far the content must move (viewport units) to be back inside its limits after moving by `delta`.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    bool LocalCursor(const PointerEvent& event, glm::vec2& local) const;
    void SetNormalizedOn(int axis, float value);
    void Changed();

    Ref<Node> content;
    Ref<Node> viewport;
    bool horizontal = true, vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes to pull the content back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    float scrollSensitivity = 60;     // canvas units per wheel step

    Bounds viewBounds, contentBounds;
    glm::vec2 velocity{0, 0};
    bool dragging = false;
    bool scrolling = false;  // the wheel moved it this frame: a softer spring
    glm::vec2 pointerStart{0, 0};
    glm::vec2 contentStart{0, 0};
    glm::vec2 previousPosition{0, 0};
    Bounds previousView, previousContent;
};

}  // namespace engine
