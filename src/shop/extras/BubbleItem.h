#pragma once
// One reward bubble: it grows from nothing, drifts along its tilt for up to 45 s of moving and pays
// when tapped (or offers a video for the bigger red packet), then fades out. A bubble whose request
// fails drifts on and can be tapped again; it sends one request at a time. One that reaches the top of the
// shop fades there, so none drifts under the main screen's top bar, where a tap would reach the bar instead.

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "shop/extras/BubbleType.h"

namespace engine {
class Button;
class SpriteRenderer;
}  // namespace engine

class BubbleItem : public engine::Component {
public:
    static constexpr float LifeSeconds = 45;  // of drifting
    /// A tapped bubble drifts on when its request says it failed. Only a request that never starts
    /// (and so never ends) leaves it waiting this long, which is past the longest life of a request
    /// (two attempts of 30 s without a byte and the pause between them), so no answer can still come.
    static constexpr float AnswerSeconds = 90;
    static constexpr float TopY = 6.0f;  // world y where a bubble fades, below the main screen's top bar

    void Creat(BubbleType type);
    void BeClick();
    void ClickNomore();
    void ShowView();
    /// The video prompt closed without reward: drift on.
    void TipClose();
    void BubbleDestory();
    void AdBubbleDestroy();
    /// The reward came: fade out.
    void FadeOut();
    /// The request was refused or given up: drift on, tappable again.
    void Unlock();
    /// The answer to tap number `tap`: it pays only if that tap is still the one waited for.
    void Answered(int tap);
    /// The failure of tap number `tap`: an earlier tap's late news changes nothing.
    void Failed(int tap);

    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::Button> selfBtn;
    bool IsDes = false;
    std::function<void()> action;
    std::function<void()> closeAct;
    float colora = 1;
    float move = 0.01f;  // world units per physics step
    bool IsMove = true;
    float time = 0;  // seconds moved
    float scale = 0;
    BubbleType type1 = BubbleType::Red;
    engine::Ref<engine::SpriteRenderer> Reditem, GoldItem, ExpItem;

    /// Physics steps of growth so far (the scale is a hundredth of it, exactly).
    int growSteps = 0;
    /// Seconds a tapped bubble has waited for its answer; negative while it waits for none.
    float waiting = -1;
    /// Taps that sent a request so far; each request's answer carries its own number.
    int taps = 0;

protected:
    void FixedUpdate() override;
};
