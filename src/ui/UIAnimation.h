#pragma once
// A configurable tween on a node: pop, fade or slide in or out. It plays by itself when its node is
// enabled (AutoPlay), or serves a view as its show or hide animation (PlayOnShow, PlayOnHide), or is
// played by code. The values come from the template; the defaults below apply where it sets none.
//
//     { "name": "parent", "UIAnimation": { "ChoseAnimationType": "PopIn", "PlayType": "PlayOnShow",
//                                          "Scala": 0.6, "TweenEase": "OutBack" } }

#include <functional>
#include <optional>

#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class UIAnimation : public engine::Component {
public:
    enum class AnimationType {
        PopIn,
        FadeIn,
        LeftIn,
        RightIn,
        TopIn,
        DownIn,
        PopOut,
        FadeOut,
        LeftOut,
        RightOut,
        TopOut,
        DownOut,
        Custom,  // plays nothing
    };
    BOOST_DESCRIBE_NESTED_ENUM(AnimationType, PopIn, FadeIn, LeftIn, RightIn, TopIn, DownIn, PopOut, FadeOut,
                               LeftOut, RightOut, TopOut, DownOut, Custom)

    enum class AnimationPlayType {
        AutoPlay,    // when the node is enabled
        PlayOnShow,  // the view's show animation
        PlayOnHide,  // the view's hide animation
        Custom,      // these three only when code asks
        PlayOnSceneShow,
        PlayOnSceneHide,
    };
    BOOST_DESCRIBE_NESTED_ENUM(AnimationPlayType, AutoPlay, PlayOnShow, PlayOnHide, Custom, PlayOnSceneShow,
                               PlayOnSceneHide)

    AnimationType ChoseAnimationType = AnimationType::Custom;
    AnimationPlayType PlayType = AnimationPlayType::AutoPlay;
    float AnimationDuration = 0.5f;  // seconds
    float Delay = 0;                 // seconds before an in-kind starts; out-kinds start at once
    float Scala = 0;                 // the start scale of PopIn
    bool IsUseTweenEase = true;      // TweenEase, or else Curve
    engine::Ease TweenEase = engine::Ease::InOutQuad;
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut();
    bool IsOutOfScreen = true;  // slide from or to beyond the parent's edge
    bool IgnoreTimeScale = false;
    bool AutoKillOnDisable = true;
    bool IsAddShowAni = true;   // whether a view plays it as its show animation
    bool IsAddHideAni = false;  // whether a view plays it as its hide animation
    /// Runs when the tween completes (not when it is killed).
    std::function<void()> finishCallBack;

    void Describe(engine::Fields& f) override;

    /// Plays the kind from its start; a tween still running is dropped, not completed.
    void PlayAnimation();
    void SetAnimationFinishCallBack(std::function<void()> callBack) { finishCallBack = std::move(callBack); }
    /// The tween kept by the last play (pops, fades and slide-outs keep theirs; slide-ins do not).
    const std::optional<engine::Tween>& CurrentTween() const { return currentTween; }

    template <class T>
    static T& GetOrAddComponent(engine::Node& node) {
        return node.GetOrAddComponent<T>();
    }

    /// The size of the bounds of the node and its active descendants, in the node's own units.
    static glm::vec2 BoundsSize(const engine::Node& node);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Extra distance of a slide along one axis: from the node's edge to its parent's, when centred.
    float EdgeDistance(bool horizontal, glm::vec2 bounds) const;

    std::optional<engine::Tween> currentTween;
};
