#pragma once
// One reward bubble: it grows from nothing, drifts along its tilt for up to 45 s of moving and pays
// when tapped (or offers a video for the bigger red packet), then fades out. A bubble whose request
// gets no answer drifts on and can be tapped again. One that reaches the top of the shop fades there,
// so none drifts under the main screen's top bar, where a tap would reach the bar instead.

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
    /// A tapped bubble waits this long for the server's answer before it drifts on (a red packet's
    /// request tells of no failure; a grant's failure unlocks it at once).
    static constexpr float AnswerSeconds = 20;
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

protected:
    void FixedUpdate() override;
};
