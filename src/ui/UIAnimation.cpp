/*
 * Builds one tween from the component's settings: PlayAnimation measures the node, puts it in the
 * start state of the chosen kind, then applies ease, delay and finish callback in a tail that the
 * kinds share. Pops, fades and slide-outs leave their tween in currentTween, which OnEnable checks
 * before playing and OnDisable kills; slide-ins run without being stored there.
 */
#include "ui/UIAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/NodeTweens.h"
#include "engine/ui/Canvas.h"

ENGINE_COMPONENT(UIAnimation);

// Curve is not listed, so a template that turns IsUseTweenEase off gets the default ease-in-out
// curve unless code assigns another.
void UIAnimation::Describe(engine::Fields& f) {
    f("ChoseAnimationType", ChoseAnimationType)("PlayType", PlayType)("AnimationDuration", AnimationDuration);
    f("Delay", Delay)("Scala", Scala)("IsUseTweenEase", IsUseTweenEase)("TweenEase", TweenEase);
    f("IsOutOfScreen", IsOutOfScreen)("IgnoreTimeScale", IgnoreTimeScale)("AutoKillOnDisable",
                                                                          AutoKillOnDisable);
    f("IsAddShowAni", IsAddShowAni)("IsAddHideAni", IsAddHideAni);
}

void UIAnimation::OnEnable() {
    // A finished tween stays in currentTween, so with AutoKillOnDisable off a stored kind is not
    // replayed when the node is enabled again.
    if (PlayType == AnimationPlayType::AutoPlay && !currentTween) PlayAnimation();
}

void UIAnimation::OnDisable() {
    if (!AutoKillOnDisable || !currentTween) return;
    currentTween->Kill(false);
    // Emptying the handle is what lets the next OnEnable play the animation again.
    currentTween.reset();
}

glm::vec2 UIAnimation::BoundsSize(const engine::Node& node) {
    // The limits start inverted so that the first corner replaces both. The node's own corners are
    // added without an active check, so the result is never left inverted.
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    const glm::mat3 toLocal = node.WorldToLocal();
    const auto add = [&](const engine::Node& at, const auto& self) -> void {
        for (const glm::vec2 corner : at.WorldCorners()) {
            // Corners are compared in the node's space, so its own scale does not change the
            // result. A node 200 wide with a child reaching 50 past its right edge measures 250.
            const glm::vec3 local = toLocal * glm::vec3(corner, 1);
            low = glm::min(low, glm::vec2(local));
            high = glm::max(high, glm::vec2(local));
        }
        for (const auto& child : at.Children())
            if (child->ActiveSelf()) self(*child, self);
    };
    add(node, add);
    return high - low;
}

float UIAnimation::EdgeDistance(bool horizontal, glm::vec2 bounds) const {
    if (!IsOutOfScreen) return 0;
    const engine::Node* parent = GetNode().Parent();
    const float parentSize = parent ? (horizontal ? parent->Size().x : parent->Size().y) : 0;
    // For a parent 1000 wide and bounds of 200 this is 400. PlayAnimation adds the 200 again, and
    // a centred node shifted by 600 has its near edge at 500, just on the parent's border.
    return std::abs(parentSize - (horizontal ? bounds.x : bounds.y)) / 2;
}

void UIAnimation::PlayAnimation() {
    currentTween.reset();
    engine::Node& node = GetNode();
    const float duration = AnimationDuration;
    const glm::vec2 bounds = BoundsSize(node);
    const auto slideIn = [&](glm::vec2 offset) {
        // The resting place must be read before the node is shifted, because it is where the tween
        // ends.
        const glm::vec2 home = node.Position();
        node.SetPosition(home + offset);
        return engine::NodeTweens::Move(node, home, duration);
    };
    // A slide-out moves in the world by a vector given in the node's own space.
    const auto slideOut = [&](glm::vec2 local) {
        // Subtracting the transformed origin removes the translation and leaves a pure direction
        // and length, with the node's rotation and scale applied.
        const glm::vec2 step = node.TransformPoint(local) - node.TransformPoint({0, 0});
        return engine::NodeTweens::MoveWorld(node, node.WorldPosition() + step, duration);
    };
    const float width = EdgeDistance(true, bounds) + bounds.x;
    const float height = EdgeDistance(false, bounds) + bounds.y;

    engine::Tween tween;
    bool delayed = true;
    bool kept = true;
    switch (ChoseAnimationType) {
        case AnimationType::PopIn:
            // The start state is set at once and not when the tween begins, so during Delay the
            // node already shows at its small scale.
            node.SetScale({Scala, Scala});
            tween = engine::NodeTweens::Scale(node, {1, 1}, duration);
            break;
        case AnimationType::FadeIn: {
            auto& group = node.GetOrAddComponent<engine::CanvasGroup>();
            group.alpha = 0;
            tween = engine::NodeTweens::Fade(group, 1, duration);
            break;
        }
        case AnimationType::LeftIn: tween = slideIn({-width, 0}), kept = false; break;
        case AnimationType::RightIn: tween = slideIn({width, 0}), kept = false; break;
        case AnimationType::TopIn: tween = slideIn({0, height}), kept = false; break;
        case AnimationType::DownIn: tween = slideIn({0, -height}), kept = false; break;
        case AnimationType::PopOut:
            tween = engine::NodeTweens::Scale(node, {0, 0}, duration), delayed = false;
            break;
        case AnimationType::FadeOut: {
            auto& group = node.GetOrAddComponent<engine::CanvasGroup>();
            // The fade starts from full opacity, whatever alpha an earlier animation left behind.
            group.alpha = 1;
            tween = engine::NodeTweens::Fade(group, 0, duration), delayed = false;
            break;
        }
        case AnimationType::LeftOut: tween = slideOut({-width, 0}), delayed = false; break;
        case AnimationType::RightOut: tween = slideOut({width, 0}), delayed = false; break;
        case AnimationType::TopOut: tween = slideOut({0, height}), delayed = false; break;
        case AnimationType::DownOut: tween = slideOut({0, -height}), delayed = false; break;
        // Returns before the shared tail: there is no tween to configure, and finishCallBack does
        // not run.
        case AnimationType::Custom: return;
    }
    if (IsUseTweenEase) {
        tween.SetEase(TweenEase);
    } else {
        tween.SetEase(Curve);
    }
    if (delayed && Delay > 0) tween.SetDelay(Delay);
    // The finish callback is read when the tween ends, so a view may set it after the play.
    tween.OnComplete([self = engine::Ref<UIAnimation>(this)] {
        if (self && self->finishCallBack) self->finishCallBack();
    });
    if (kept) {
        if (IgnoreTimeScale) tween.SetUpdate(true);
        currentTween = tween;
    }
}
