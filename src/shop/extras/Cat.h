#pragma once
// The lucky cat on the counter: it blows a reward bubble every 4 s and, when tapped while ready,
// offers a rewarded video; after its reward it cools down for 20 - 2 x (level of skill "1") seconds,
// its sparkle off.

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/MessageManager.h"
#include "shop/extras/BubbleMgr.h"

namespace engine {
class Button;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

class Cat : public engine::Component {
public:
    ~Cat() override;

    /// A tap, and the listener of the message that asks to use the cat.
    void touchevent(const MsgArgs& args);
    void ShowView();
    /// After the video's reward: the cooldown starts.
    void ClickAction();

    engine::Ref<engine::Button> selfBtn;
    bool init = false;
    bool cantouch = true;
    float touchtime = 0;
    float touchwait = 20;
    float MaxTime = 4;  // seconds between bubbles
    float nowtime = 0;
    std::unique_ptr<BubbleMgr> bubbleMgr;
    engine::Ref<engine::ParticleSystem> FX;
    engine::Ref<engine::SkeletonAnimation> figure;  // the child "figure"

    /// The figure beckons while the cat is ready and idles while it cools down.
    void ShowReady(bool ready);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
