#pragma once
// The guide's circle mask: a full-screen dim with a round hole that shrinks onto the target in
// `_shrinkVelocity` seconds. When the hole has closed in, it tells the guide view (message 51 with 1)
// to show the tip and unlock the guide button, and shows the pointing hand.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class CircleGuidanceController : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    /// Circles `target`: the image shows at once and the hole shrinks from where it is.
    void SetTarget(engine::Node* target);
    void RefreshMask();
    /// Appends the shrink from the current radius to the end radius.
    void SetRadius();
    /// Stops every shrink under way (the guide button was tapped).
    void Stop();
    engine::Image* Image() const { return _image.Get(); }

    glm::vec2 Center() const { return center; }

    float _shrinkVelocity = 0.8f;  // seconds of the shrink
    float _shrinkTime = 0.5f;      // kept for templates; not used

protected:
    void Awake() override;

private:
    void ApplyRadius(float radius);

    engine::Ref<engine::Node> canvas;
    engine::Ref<engine::Node> target;
    engine::Ref<engine::Image> _image;
    glm::vec2 center{0, 0};
    float dimAlpha = 1;  // the dim's alpha as the template sets it
    float _radius = 0;
    float _currentRadius = 0;
    std::vector<engine::Tween> mScoreSequence;  // shrinks under way
};
