/*
 * Shows the reward of a video started from the floating window, with one item set and two buttons.
 * Show unwraps the reward into the view's copy and fills the row; Hide uses that copy for the
 * flight and the follow-up, then reports the closing to the dispatcher. Both buttons close the
 * view, and one of them also leaves through the Android bridge.
 */
#include "economy/reward/XFCRewardView.h"

#include <exception>

#include "ads/ADMgr.h"
#include "economy/reward/RewardADData.h"
#include "engine/anim/ParticleGraphic.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "flow/GameViewTool.h"
#include "framework/AudioManager.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "model/AppEnums.h"
#include "platform/AndroidBridge.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(XFCRewardView);
BIND_VIEW(XFCRewardView, "UI/TOP_UI/XFCRewardView", 0);

void XFCRewardView::InitChild() {
    engine::Node& root = GetNode();
    bg = root.Find("bg");
    fx = root.FindComponent<engine::ParticleGraphic>("FX_ShengLiGangMang01");
    ExtendUtil::ButtonAction(root, "Gamebtn", [this] {
        RewardScreen::StopFx(fx.Get());
        // The view is hidden before the bridge is called, so the reward is collected even if that
        // call throws; the exception is logged and goes no further.
        UIManager::Inst()->HideView(PATH);
        try {
            AndroidBridge::BackToMain();
        } catch (const std::exception& error) {
            Log::E("XFCRewardView: goBackground failed: {}", error.what());
        }
    });
    ExtendUtil::ButtonAction(root, "OKbtn", [this] {
        RewardScreen::StopFx(fx.Get());
        UIManager::Inst()->HideView(PATH);
    });
    if (engine::Node* parent = root.Find("bg/parent")) set.Bind(*parent, "", items);
}

void XFCRewardView::Show(const std::any& viewData) {
    ADMgr::HideBanner(false);
    // Cleared first, so that a payload of the wrong type shows an empty row instead of the
    // previous reward.
    data = {};
    // The payload is wrapped twice: an XFCRewardData whose own data field is again a std::any.
    // Both casts have to succeed before anything is copied.
    if (const auto* xfc = std::any_cast<XFCRewardData>(&viewData))
        if (const auto* reward = std::any_cast<RewardViewUtil::RewardData>(&xfc->data)) data = *reward;
    RewardScreen::FillItems(data, set, itemMgr);
    RewardScreen::PlayFx(fx.Get());
}

void XFCRewardView::Close() {
    if (IsUIAnimationComplete()) UIManager::Inst()->HideView(PATH);
}

void XFCRewardView::Hide(const std::any&) {
    RewardScreen::Collect(data);
    RewardScreen::HideItems(items);
    ADMgr::HideBanner(false);
    if (Global::DevolopType != static_cast<int>(DevelopType::NoNet)) RewardViewUtil::ExtraReward(data);
    engine::Forget(RewardScreen::ResetBackground(bg, HideDailyTime()), AsOwner());
    // The red packet sound plays on closing here, whereas the common reward screen plays it on
    // opening.
    if (data.Red > 0) AudioManager::Inst()->Play(GameAudio::RewardRed);
    // Without this report, rewards queued behind this screen would not be prompted to follow.
    RewardADData::Inst().ScreenClosed();
}

void XFCRewardView::Load_Fx() {
    // Items return to native size and disappear before the refill, so the row is laid out afresh
    // from the stored reward.
    RewardScreen::HideItems(items);
    RewardItemSet& shown = set;
    RewardScreen::FillItems(data, shown, itemMgr);
    RewardScreen::PlayFx(fx.Get());
}

// Announces the user data refresh to its listeners and then plays the closing sound; it changes no
// amounts itself.
void XFCRewardView::RefeshData() {
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFREUSERDATA);
    AudioManager::Inst()->Play(GameAudio::Reward_Over);
}
