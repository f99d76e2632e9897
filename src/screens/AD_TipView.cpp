#include "screens/AD_TipView.h"

#include "ads/ADMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "persistence/DataSaveUtil.h"
#include "screens/ADPromptHooks.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(AD_TipView);
BIND_VIEW(AD_TipView, "UI/TOP_UI_UP/AD_TipView", 0);

void AD_TipView::InitChild() {
    engine::Node& root = GetNode();
    parent = root.Find("parent");
    // Remembered as built, so that every opening starts there whatever an earlier banner did.
    if (parent) SetUIParentListener(*parent);
    normBtn = root.Find("parent/Receive");
    ExtendUtil::ButtonAction(root, "parent/Receive", [this] { NormalReceive(); });
    ExtendUtil::ButtonAction(root, "parent/ADReceive", [this] { ADPlay(); });
    engine::Node* close = root.Find("parent/CloseTopBtn");
    SetCloseBtnListener(close ? close->GetComponent<engine::Button>() : nullptr);
}

void AD_TipView::Show(const std::any& data) {
    ADPrompt::ShowBanner(*this, parent.Get());
    const auto* given = std::any_cast<std::function<void()>>(&data);
    action = given ? *given : nullptr;
    if (normBtn) normBtn->SetActive(DataSaveUtil::HasGuide());
}

void AD_TipView::NormalReceive() {
    ADMgr::PlayADQuanpin({ADAbout::AllSercen, Global::gameConfig.cSuperSellInterADRate});
    ADPrompt::CommonGetRed([this] { normalGetReward(); });
}

bool AD_TipView::ADPlay() {
    return ADPrompt::PlayAD(sEventType::RewardGetCows, VideoRewardCallBackType::Common,
                            [this](const RewardVideoCheckBack&) { OutCallBack(); });
}

void AD_TipView::OutCallBack() {
    normalGetReward();
    ADPrompt::CheckGuideTask(GuideTaskType::ADGetSever, 1);
}

void AD_TipView::normalGetReward() {
    std::function<void()> run = std::move(action);
    action = nullptr;
    if (run) run();
    UIManager::Inst()->HideView(PATH);
}

void AD_TipView::Hide(const std::any&) {
    ADPrompt::HideBanner();
}
