#include "screens/ADTipView.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/ExtendUtil.h"
#include "screens/ADPromptHooks.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(ADTipView);
BIND_VIEW(ADTipView, "UI/TOP_UI/ADTipView", 0);

void ADTipView::InitChild() {
    engine::Node& root = GetNode();
    parent = root.Find("parent");
    // Remembered as built, so that every opening starts there whatever an earlier banner did.
    if (parent) SetUIParentListener(*parent);
    for (const char* path : {"parent/CloseTopBtn1", "parent/CloseBtn"})
        ExtendUtil::ButtonAction(
            root, path, [] { UIManager::Inst()->HideView(PATH); }, false, true, UIAduio::CloseBtn);
    ExtendUtil::ButtonAction(root, "parent/ADBtn", [this] { ClickAD(); });
}

void ADTipView::ClickAD() {
    ADPrompt::PlayAD(sEventType::GetDiamondRewardVideo, VideoRewardCallBackType::Common,
                     [](const RewardVideoCheckBack&) {});
}

void ADTipView::Show(const std::any&) {
    ADPrompt::ShowBanner(*this, parent.Get());
}

void ADTipView::Hide(const std::any&) {
    ADPrompt::HideBanner();
    bannerPosBase = 0;
}
