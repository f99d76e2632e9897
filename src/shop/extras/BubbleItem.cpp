/*
 * Grows and drifts a reward bubble, holds it during a request and fades it, all stepped in
 * FixedUpdate by the flags IsMove and IsDes and the waiting timer. Creat must come first: it picks
 * the icon and prepares the callbacks. A tap stops the drift and either asks for a video or sends
 * a reward request; success calls FadeOut, while a refusal or a closed prompt sets it drifting
 * again. IsDes is never cleared, so a fade cannot be undone.
 */
#include "shop/extras/BubbleItem.h"

#include <cmath>

#include <glm/vec3.hpp>

#include "economy/reward/RewardUtil.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "flow/GameViewTool.h"
#include "framework/ExtendUtil.h"
#include "shop/skills/SkillMgr.h"

ENGINE_COMPONENT(BubbleItem);

void BubbleItem::Creat(BubbleType type) {
    engine::Node& root = GetNode();
    Reditem = root.FindComponent<engine::SpriteRenderer>("Red");
    GoldItem = root.FindComponent<engine::SpriteRenderer>("Gold");
    ExpItem = root.FindComponent<engine::SpriteRenderer>("Exp");
    // The reward and video callbacks may arrive after the bubble is gone, so they hold a Ref and
    // test it before use.
    const engine::Ref<BubbleItem> self(this);
    action = [self] {
        if (self) self->FadeOut();
    };
    closeAct = [self] {
        if (self) self->TipClose();
    };
    selfBtn = root.GetComponent<engine::Button>();
    if (selfBtn)
        ExtendUtil::ButtonAction(
            root, selfBtn.Get(), [this] { BeClick(); }, true, false);
    type1 = type;
    for (engine::SpriteRenderer* icon : {Reditem.Get(), GoldItem.Get(), ExpItem.Get()})
        if (icon) icon->GetNode().SetActive(false);
    switch (type) {
        case BubbleType::Red:
        case BubbleType::AdRed: renderer = Reditem; break;
        case BubbleType::Exp: renderer = ExpItem; break;
        case BubbleType::Dia: renderer = GoldItem; break;
    }
    if (renderer) {
        renderer->GetNode().SetActive(true);
        colora = renderer->color.a;
    }
}

void BubbleItem::FixedUpdate() {
    engine::Node& node = GetNode();
    if (growSteps <= 100) {
        // growSteps runs from 0 to 100: a count of 25 gives a scale of 0.25, and the 101st pass
        // sets exactly 1.
        scale = static_cast<float>(growSteps) / 100;
        node.SetScale({scale, scale});
        ++growSteps;
    }
    if (IsMove) {
        const float radians = node.Angle() * 3.14159265f / 180;
        // The node's up direction: an angle of 30 degrees gives about (-0.5, 0.87), so a positive
        // tilt drifts left.
        const glm::vec2 up{-std::sin(radians), std::cos(radians)};
        node.SetPosition(node.Position() + up * move);
        if (node.WorldPosition().y >= TopY) return FadeOut();
        // Time is counted only while moving, so a pause for a video or an answer does not shorten
        // the 45 s.
        time += engine::Time::fixedDeltaTime;
        if (time >= LifeSeconds) {
            BubbleDestory();
            return;
        }
    }
    if (waiting >= 0 && !IsDes) {
        waiting += engine::Time::fixedDeltaTime;
        if (waiting >= AnswerSeconds) Unlock();  // no answer: the request failed or was refused
    }
    if (IsDes) {
        // Starting from an alpha of 1 the fade takes about 100 steps; colora may end below 0, but
        // the sprites are clamped at 0.
        colora -= 0.01f;
        for (engine::SpriteRenderer* part : {renderer.Get(), node.GetComponent<engine::SpriteRenderer>()})
            if (part) part->color.a = std::max(colora, 0.0f);
        if (colora < 0) BubbleDestory();
    }
}

void BubbleItem::BeClick() {
    if (IsDes) return;
    if (type1 == BubbleType::AdRed) {
        ShowView();
    } else {
        ClickNomore();
    }
}

void BubbleItem::ShowView() {
    IsMove = false;
    CommonActionADData data;
    data.eventType = sEventType::CrabBubbleRewardVideo;
    data.videoRewardCallBackType = VideoRewardCallBackType::Common;
    data.commonAdType = CommonAdType::NULL_;
    data.action = action;
    data.closeAction = closeAct;
    GameViewTool::Inst()->ShowActionADView(data);
}

void BubbleItem::ClickNomore() {
    IsMove = false;
    if (selfBtn) selfBtn->SetInteractable(false);
    waiting = 0;
    const glm::vec2 at = GetNode().WorldPosition();
    const glm::vec3 position{at.x, at.y, 0};
    const auto failed = [self = engine::Ref<BubbleItem>(this)] {
        if (self) self->Unlock();
    };
    switch (type1) {
        case BubbleType::Red:
            RewardUtil::CommonGetRed(sEventType::CommonRedCrabBubble, action, position,
                                     NormalGetRedLevel::low);
            break;
        case BubbleType::Exp:
            RewardUtil::CommonGetRes(sEventType::CommonCrabBubble, AddRewardType::Exp, 10, action, position,
                                     OperatorType::Add, true, failed);
            break;
        case BubbleType::Dia:
            RewardUtil::CommonGetRes(sEventType::CommonCrabBubble, AddRewardType::Diamond,
                                     SkillMgr::Inst()->GetDiaWithSkillLevel(10), action, position,
                                     OperatorType::Add, true, failed);
            break;
        // BeClick sends this kind to ShowView; called directly, it would request nothing here and
        // unlock after the wait.
        case BubbleType::AdRed: break;
    }
}

void BubbleItem::TipClose() {
    IsMove = true;
}

void BubbleItem::FadeOut() {
    IsDes = true;
    IsMove = false;
    waiting = -1;
    if (selfBtn) selfBtn->SetInteractable(false);
}

void BubbleItem::Unlock() {
    // A failure or timeout after the fade has begun must not make the bubble move and take taps
    // again.
    if (IsDes) return;
    waiting = -1;
    IsMove = true;
    if (selfBtn) selfBtn->SetInteractable(true);
}

void BubbleItem::BubbleDestory() {
    GetNode().Destroy();
}

void BubbleItem::AdBubbleDestroy() {
    BubbleDestory();
}
