/*
 * Runs two timers for the cat: one that makes bubbles and one that brings it back after a reward.
 * A tap or the listened message leads through touchevent to the video prompt, and only the reward
 * callback, ClickAction, starts the cooldown; closing the prompt leaves the cat ready. Both timers
 * stand still until Start has run and HasGuide() is true.
 */
#include "shop/extras/Cat.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "flow/GameViewTool.h"
#include "framework/ExtendUtil.h"
#include "persistence/DataSaveUtil.h"
#include "shop/ShopHooks.h"
#include "shop/skills/SkillMgr.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(Cat);

namespace {

// Start and OnDestroy both build the handler here, so that removal names the same object and
// method as the registration.
MsgHandler Listener(Cat* cat) {
    return MsgHandler(cat, &Cat::touchevent);
}

}  // namespace

Cat::~Cat() = default;

void Cat::Start() {
    bubbleMgr = std::make_unique<BubbleMgr>();
    selfBtn = GetNode().GetComponent<engine::Button>();
    if (selfBtn)
        ExtendUtil::ButtonAction(
            GetNode(), selfBtn.Get(), [this] { touchevent({}); }, true, false);
    init = true;
    FX = GetNode().FindComponent<engine::ParticleSystem>("FX");
    figure = GetNode().FindComponent<engine::SkeletonAnimation>("figure");
    // Needs FX and figure, so it follows their lookup.
    ShowReady(true);
    MessageManager::Inst()->AddListener(GameEventID::EVENT_GAME_OPENCANTVIEW, Listener(this));
}

void Cat::OnDestroy() {
    MessageManager::Inst()->RemoveListener(GameEventID::EVENT_GAME_OPENCANTVIEW, Listener(this));
}

void Cat::Update() {
    if (!init || !DataSaveUtil::HasGuide()) return;
    const float deltaTime = engine::Time::DeltaTime();
    if (nowtime >= MaxTime) {
        // Resetting to 0 drops the overshoot, so bubbles come slightly more than 4 s apart.
        nowtime = 0;
        if (bubbleMgr) bubbleMgr->CreatBubble(GetNode());
    } else {
        nowtime += deltaTime;
    }
    if (!cantouch) {
        if (touchtime < touchwait) {
            touchtime += deltaTime;
        } else {
            cantouch = true;
            ShowReady(true);
        }
    }
}

void Cat::touchevent(const MsgArgs&) {
    if (!cantouch) {
        UIManager::Inst()->ShowTip("招财猫还没准备好", 2.5f);
        return;
    }
    touchtime = 0;
    // Fixed at the tap: level 3 gives 20 - 6 = 14 s, and from level 10 the cat is ready again at
    // the next update.
    touchwait = 20.0f - 2.0f * static_cast<float>(SkillMgr::Level("1"));
    ShowView();
}

void Cat::ShowView() {
    CommonActionADData data;
    data.eventType = sEventType::GetCrab;
    data.videoRewardCallBackType = VideoRewardCallBackType::Common;
    data.commonAdType = CommonAdType::EPIC;
    data.action = [self = engine::Ref<Cat>(this)] {
        if (self) self->ClickAction();
    };
    GameViewTool::Inst()->ShowActionADView(data);
}

void Cat::ShowReady(bool ready) {
    if (FX) {
        if (ready) {
            FX->Play();
        } else {
            FX->Stop();
        }
    }
    engine::AnimationState* state = figure ? figure->State() : nullptr;
    const char* name = ready ? "wave" : "idle";
    // A figure without this animation keeps what it is playing.
    if (state && state->Data().FindAnimation(name)) state->SetAnimation(0, name, true);
}

void Cat::ClickAction() {
    touchtime = 0;
    cantouch = false;
    ShowReady(false);
    ShopHooks::CheckGuideTask(GuideTaskType::GetCat, 1);
}
