/*
 * Shows the advert prompt for one request and pays out when its video is confirmed. Show stores
 * the request, a tap on the advert button plays the video, and the confirmation runs the request's
 * action, hides the view and then reports the guide task if one was set. Hiding leads through Hide
 * to Close, so the close action comes after the reward action.
 */
#include "screens/StallADView.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"
#include "screens/ADPromptHooks.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(StallADView);
BIND_VIEW(StallADView, "UI/TOP_UI/StallADView", 0);

namespace {

engine::Text* TextAt(engine::Node& root, const char* path) {
    engine::Node* node = root.Find(path);
    // Null for a missing node as well as for a node without a text, so callers need one test.
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void StallADView::InitChild() {
    engine::Node& root = GetNode();
    parent = root.Find("parent");
    // Remembered as built, so that every opening starts there whatever an earlier banner did.
    if (parent) SetUIParentListener(*parent);
    for (const char* path : {"parent/CloseBtn", "parent/bg/CloseTopBtn"})
        ExtendUtil::ButtonAction(
            root, path, [] { UIManager::Inst()->HideView(PATH); }, false, true, UIAduio::CloseBtn);
    ExtendUtil::ButtonAction(root, "parent/AdBtn", [this] { ClickRecord(); });
    msg = TextAt(root, "parent/Msg");
    title = TextAt(root, "parent/Title");
    btnText = TextAt(root, "parent/AdBtn/Text");
}

void StallADView::Show(const std::any& viewData) {
    ADPrompt::ShowBanner(*this, parent.Get());
    const auto* request = std::any_cast<CommonActionADData>(&viewData);
    // Data of another type clears the earlier request, so a tap then does nothing instead of
    // replaying the old one.
    data = request ? std::optional(*request) : std::nullopt;
    SetMsg();
}

void StallADView::SetMsg() {
    // Other advert kinds leave here before any text or guide task is set.
    if (!data || data->commonAdType != CommonAdType::STALLUNLOCK) return;
    if (title) title->SetText(std::string(unlockTitle));
    if (msg) msg->SetText(std::string(unlockMsg));
    if (btnText) btnText->SetText(std::string(unlockButton));
    type1 = GuideTaskType::StartAuto;
}

void StallADView::ClickRecord() {
    if (!data) return;
    ADPrompt::PlayAD(data->eventType, data->videoRewardCallBackType,
                     [this](const RewardVideoCheckBack&) { AdCallBackRecord(); });
}

void StallADView::AdCallBackRecord() {
    // The action is taken out and the slot cleared before the call, so a second confirmation for
    // the same request cannot pay twice. The explicit null is needed because a moved-from
    // std::function has an unspecified state.
    std::function<void()> action = data ? std::move(data->action) : nullptr;
    if (data) data->action = nullptr;
    if (action) action();
    UIManager::Inst()->HideView(PATH);
    if (type1) ADPrompt::CheckGuideTask(*type1, 1);
}

void StallADView::Hide(const std::any&) {
    ADPrompt::HideBanner();
    Close();
}

void StallADView::Close() {
    // Hiding an already hidden view does nothing, so this is safe inside the hide itself.
    UIManager::Inst()->HideView(PATH);
    // The request stays stored after the hide, which is why closeAction can still be read here.
    if (data && data->closeAction) data->closeAction();
}
