/*
 * Wraps a getter and a setter of a node, graphic or canvas group in Tween::To. The start is read
 * when the delay has passed, not when the tween is made, so chained tweens go on from wherever the
 * last one left off. The lambdas hold plain references, and the owner passed along is what stops
 * Goto from calling them once the object is gone.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

Tween NodeTweens::Move(Node& node, glm::vec2 to, float seconds) {
    return Tween::To<glm::vec2>([&node] { return node.Position(); },
                                [&node](glm::vec2 v) { node.SetPosition(v); }, to, seconds, node.AsOwner());
}

Tween NodeTweens::MoveWorld(Node& node, glm::vec2 to, float seconds) {
    return Tween::To<glm::vec2>([&node] { return node.WorldPosition(); },
                                [&node](glm::vec2 v) { node.SetWorldPosition(v); }, to, seconds,
                                node.AsOwner());
}

Tween NodeTweens::Scale(Node& node, glm::vec2 to, float seconds) {
    return Tween::To<glm::vec2>([&node] { return node.Scale(); }, [&node](glm::vec2 v) { node.SetScale(v); },
                                to, seconds, node.AsOwner());
}

// Blends the plain numbers and does not look for the shorter way round: from 350 to 10 it passes
// back through 180.
Tween NodeTweens::Rotate(Node& node, float degrees, float seconds) {
    return Tween::To<float>([&node] { return node.Angle(); }, [&node](float v) { node.SetAngle(v); }, degrees,
                            seconds, node.AsOwner());
}

// An ease that overshoots, such as OutBack, hands SetAlpha values beyond the target for a while.
Tween NodeTweens::Fade(Graphic& graphic, float alpha, float seconds) {
    return Tween::To<float>([&graphic] { return graphic.Alpha(); },
                            [&graphic](float v) { graphic.SetAlpha(v); }, alpha, seconds, graphic.AsOwner());
}

Tween NodeTweens::Fade(CanvasGroup& group, float alpha, float seconds) {
    return Tween::To<float>([&group] { return group.alpha; }, [&group](float v) { group.alpha = v; }, alpha,
                            seconds, group.AsOwner());
}

Tween NodeTweens::Size(Node& node, glm::vec2 to, float seconds) {
    return Tween::To<glm::vec2>([&node] { return node.Size(); }, [&node](glm::vec2 v) { node.SetSize(v); },
                                to, seconds, node.AsOwner());
}

}  // namespace engine
