/*
 * Runs the common reward screen from binding to closing. InitChild finds the nodes and fills two
 * item sets; Show copies the reward, picks a set, lays out its amounts and starts burst, sounds
 * and adverts. Hide works from that same copy to fly the amounts, hand on the follow-up and tell
 * the dispatcher that the screen is free. Balances are not touched here.
 */
#include "economy/reward/RewardView.h"

#include "ads/ADMgr.h"
#include "ads/ADRuler.h"
#include "economy/reward/RewardADData.h"
#include "engine/anim/ParticleGraphic.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "framework/AudioManager.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "model/AppEnums.h"
#include "persistence/DataSaveUtil.h"
#include "ui/BindUtil.h"
#include "ui/UIEventAction.h"
#include "ui/UIManager.h"
#include "ui/WebViewHost.h"

ENGINE_COMPONENT(RewardView);
BIND_VIEW(RewardView, "UI/TOP_UI/RewardView", 0);

void RewardView::InitChild() {
    engine::Node& root = GetNode();
    bg = root.Find("bg");
    fx = root.FindComponent<engine::ParticleGraphic>("bg/FX_ShengLiGangMang01");
    if (engine::Node* parent = root.Find("bg/parent")) {
        first.Bind(*parent, "", items);
        // Both sets join the one items list, so hiding the list clears whichever set was shown.
        second.Bind(*parent, "(1)", items);
        // The piece and TJHC items are bound for the screens that fill them; this one never does.
        for (const char* name : {"chipItem", "tjhcItem"})
            if (auto* item = parent->FindComponent<RewardItem>(name)) item->Init(items);
    }
    closeBtn = root.Find("bg/closeBtn");
    closeTopBtn = root.Find("bg/title/closeTopBtn");
    for (const char* path : {"bg/closeBtn", "bg/title/closeTopBtn"})
        ExtendUtil::ButtonAction(root, path, [] { UIManager::Inst()->HideView(PATH); });
    // A tap goes through Close and waits for the show animation, while the two buttons above hide
    // the view directly.
    root.GetOrAddComponent<UIEventAction>().RegisterClickListener([this] { Close(); });
    // The web view closes itself through its "closeWeb" button.
    if (auto* web = root.FindComponent<WebViewHost>("Description")) web->SetClearBanner();
    if (bg) SetUIParentListener(*bg);
}

void RewardView::Show(const std::any& viewData) {
    const bool showClose = DataSaveUtil::HasGuide() || !IsHideRewardBtn;
    // The flag is used up by the showing it affects. When HasGuide is true the buttons appear
    // whatever the flag says, and it is left as it was.
    if (!showClose) IsHideRewardBtn = false;
    for (engine::Node* button : {closeBtn.Get(), closeTopBtn.Get()})
        if (button) button->SetActive(showClose);
    ADMgr::HideBanner(false);
    const auto* reward = std::any_cast<RewardViewUtil::RewardData>(&viewData);
    // A payload of another type gives an empty reward, so amounts from an earlier showing cannot
    // reappear.
    data = reward ? *reward : RewardViewUtil::RewardData{};
    // The second set is used only when all three amounts are positive: 10 experience, 300 red and
    // 5 diamonds take it, while the same reward without diamonds takes the first.
    RewardItemSet& set = data.exp > 0 && data.Red > 0 && data.Diamond > 0 ? second : first;
    RewardScreen::FillItems(data, set, itemMgr);
    RewardScreen::PlayFx(fx.Get());
    AudioManager::Inst()->Play(GameAudio::ResourcesUI);
    if (data.Red > 0) AudioManager::Inst()->Play(GameAudio::RewardRed);
    ADMgr::PlayBannerWithLongORMid({ADAbout::Banner, Global::gameConfig.cFarmBannerRate}, bg.Get());
    if (!ADRuler::IsShowAll()) {
        Log::I("次数检测：：  {}", ADRuler::IsShowAll());
        ADMgr::PlayADInt({ADAbout::SallInt, Global::gameConfig.cNormalSellInterADRate});
    }
}

void RewardView::Close() {
    if (IsUIAnimationComplete()) UIManager::Inst()->HideView(PATH);
}

void RewardView::Hide(const std::any&) {
    // IsShowAll returns a reference, so this resets the shared flag; a value of true thus
    // suppresses the interstitial for one showing at most.
    ADRuler::IsShowAll() = false;
    RewardScreen::Collect(data);
    RewardScreen::HideItems(items);
    ADMgr::HideBanner(false);
    if (Global::DevolopType != static_cast<int>(DevelopType::NoNet)) RewardViewUtil::ExtraReward(data);
    engine::Forget(RewardScreen::ResetBackground(bg, HideDailyTime()), AsOwner());
    // Called last, after this reward's flight and follow-up have been started, because it lets the
    // dispatcher move on to the next waiting reward.
    RewardADData::Inst().ScreenClosed();
}

void RewardView::Load_Fx() {
    // Hiding first restores native sizes and removes the amounts already listed. The set must then
    // be chosen by the same test as in Show, or the amounts would move to other items.
    RewardScreen::HideItems(items);
    RewardItemSet& shown = data.exp > 0 && data.Red > 0 && data.Diamond > 0 ? second : first;
    RewardScreen::FillItems(data, shown, itemMgr);
    RewardScreen::PlayFx(fx.Get());
}
