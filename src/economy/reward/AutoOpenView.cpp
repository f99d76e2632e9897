/*
 * The prompt's buttons lead either to Close or to a video whose callback also ends in Close. The
 * click action arrives separately, through a message the view listens to from InitChild until
 * OnDestroy. Show and Hide switch the banner on and off with the view.
 */
#include "economy/reward/AutoOpenView.h"

#include "ads/ADMgr.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(AutoOpenView);
BIND_VIEW(AutoOpenView, "UI/TOP_UI_UP/AutoOpenView", 0);

void AutoOpenView::InitChild() {
    engine::Node& root = GetNode();
    bg = root.Find("bg");
    for (const char* path : {"bg/close", "bg/closeTopBtn"})
        ExtendUtil::ButtonAction(
            root, path, [this] { Close(); }, false, true, UIAduio::CloseBtn);
    ExtendUtil::ButtonAction(root, "bg/ADBtn", [this] { PlayVideo(); });
    MessageManager::Inst()->AddListener(GameEventID::EVENT_GAME_AutoOpenView,
                                        MsgHandler(this, &AutoOpenView::MessageAction));
    if (bg) SetUIParentListener(*bg);
}

void AutoOpenView::OnDestroy() {
    // Must name the same object and method as the registration in InitChild; otherwise the message
    // manager would keep a handler to a destroyed view.
    MessageManager::Inst()->RemoveListener(GameEventID::EVENT_GAME_AutoOpenView,
                                           MsgHandler(this, &AutoOpenView::MessageAction));
    ViewBase::OnDestroy();
}

void AutoOpenView::PlayVideo() {
    // The advert manager hides this prompt for the idle event; the reward screen shows the reward.
    ADMgr::PlayAD(sEventType::AutoPopUpWin, VideoRewardCallBackType::Common,
                  [this](const RewardVideoCheckBack& back) { CallBackFun(back); });
    // Runs as soon as PlayAD returns, without regard to how the video ends.
    if (click_Action) click_Action();
}

void AutoOpenView::Show(const std::any&) {
    // Without a bg node the banner gets a null node and height 0.
    ADMgr::SwitchBannerWithMid({ADAbout::Banner, Global::gameConfig.cFarmBannerRate}, bg.Get(),
                               bg ? bg->Position().y : 0.0f);
}

void AutoOpenView::Hide(const std::any&) {
    ADMgr::HideBanner(BannerHeightType::Mid, true);
}

void AutoOpenView::Close() {
    UIManager::Inst()->HideView(PATH);
    if (click_Action) click_Action();
}

void AutoOpenView::CallBackFun(const MsgArgs& args) {
    if (args.empty()) return;
    // The type must be exactly std::function<void()>: a bare lambda stored in the argument does
    // not match, and the action set earlier then stays.
    if (const auto* action = std::any_cast<std::function<void()>>(&args[0])) click_Action = *action;
}

void AutoOpenView::CallBackFun(const RewardVideoCheckBack&) {
    Close();
}
