/*
 * Carries one advert prompt from opening to close. Show copies the request out of the view data
 * and picks the widgets to display. ClickRecord plays that request's video, whose callback leads
 * to AdCallBackRecord, which runs the action and hides the view; Close is the other way out,
 * through closeAction. The data member links these steps, so without a request the panel still
 * opens but its confirm does nothing.
 */
#include "screens/CommonADView.h"

#include "engine/scene/Node.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "screens/ADPromptHooks.h"
#include "ui/BindUtil.h"
#include "ui/UIAnimation.h"
#include "ui/UIAnimationMgr.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(CommonADView);
BIND_VIEW(CommonADView, "UI/TOP_UI/CommonADView", 0);

void CommonADView::InitChild() {
    engine::Node& root = GetNode();
    parent = root.Find("parent");
    // Remembered as built, so that every opening starts there whatever an earlier banner did.
    if (parent) SetUIParentListener(*parent);
    for (const char* path : {"parent/CloseBtn", "parent/CloseTopBtn"})
        ExtendUtil::ButtonAction(
            root, path, [this] { Close(); }, false, true, UIAduio::CloseBtn);
    ExtendUtil::ButtonAction(root, "parent/RecordBtn", [this] { ClickRecord(); });
    dawei = root.Find("parent/Dawei");
    daweiFix = root.Find("parent/DaweiFix");
    epic = root.Find("parent/Epic");
    epicFix = root.Find("parent/EpicFix");
    bigRed = root.Find("parent/BigRed");
    toggleNode = root.Find("parent/Toggle");
    if (toggleNode) toggle = toggleNode->GetComponent<engine::Toggle>();
}

void CommonADView::Show(const std::any& viewData) {
    // The pointer form of any_cast gives null instead of throwing when the view data is empty or
    // of another type. data is then cleared, so no request from an earlier opening survives.
    const auto* request = std::any_cast<CommonActionADData>(&viewData);
    data = request ? std::optional(*request) : std::nullopt;
    ADPrompt::ShowBanner(*this, parent.Get());
    // Everything is hidden first because the same nodes serve each opening; the previous look
    // would otherwise stay visible beside the new one.
    for (engine::Node* node :
         {dawei.Get(), daweiFix.Get(), epic.Get(), epicFix.Get(), bigRed.Get(), toggleNode.Get()})
        if (node) node->SetActive(false);
    if (toggle) toggle->SetIsOnWithoutNotify(false);
    const auto show = [](engine::Node* node) {
        if (node) node->SetActive(true);
    };
    switch (data ? data->commonAdType : CommonAdType::DAWEIWANG) {
        case CommonAdType::DAWEIWANG:
            show(dawei.Get());
            show(daweiFix.Get());
            break;
        case CommonAdType::EPIC:
            show(epic.Get());
            show(epicFix.Get());
            break;
        case CommonAdType::GAMEVIEWAD:
            show(bigRed.Get());
            show(toggleNode.Get());
            break;
        case CommonAdType::NULL_: show(bigRed.Get()); break;
        default:  // the stall looks belong to the stall prompt
            break;
    }
}

void CommonADView::ClickRecord() {
    if (!data) return;
    ADPrompt::PlayAD(data->eventType, data->videoRewardCallBackType,
                     [this](const RewardVideoCheckBack&) { AdCallBackRecord(); });
}

void CommonADView::AdCallBackRecord() {
    if (toggle && toggle->IsOn()) Global::userData.cUserData.gSkipWindow = 1;
    // Taken first: the action may open another prompt, which replaces this request.
    std::function<void()> action = data ? std::move(data->action) : nullptr;
    // A moved-from std::function has no guaranteed content, so it is cleared explicitly; a second
    // callback for the same request then finds nothing to run.
    if (data) data->action = nullptr;
    if (action) action();
    UIManager::Inst()->HideView(PATH);
}

void CommonADView::Close() {
    // Copied before hiding and run after it, so the action starts once this prompt has been told
    // to close.
    std::function<void()> closeAction = data ? data->closeAction : nullptr;
    UIManager::Inst()->HideView(PATH);
    if (closeAction) closeAction();
}

namespace {

engine::Task<> SwitchAnimation(engine::Ref<UIAnimation> animation, float seconds, bool state) {
    co_await engine::Seconds(seconds);
    // The reference is tested again after the wait, because the panel may have gone in the
    // meantime.
    if (animation) animation->SetEnabled(state);
}

}  // namespace

void CommonADView::ShowAni(bool state) {
    UIAnimation* animation = parent ? parent->GetComponent<UIAnimation>() : nullptr;
    if (!animation) return;
    const UIAnimationMgr* manager = GetUIAnimationMgr();
    const UIAnimation* timed = manager ? (state ? manager->ShowAni() : manager->HideAni()) : nullptr;
    const float seconds = timed ? timed->AnimationDuration : 0;
    engine::Forget(SwitchAnimation(engine::Ref<UIAnimation>(animation), seconds, state), AsOwner());
}

void CommonADView::Hide(const std::any&) {
    ADPrompt::HideBanner();
    // ShowAni(false) can leave the animation switched off, so it is enabled again for the next
    // opening.
    if (parent)
        if (auto* animation = parent->GetComponent<UIAnimation>()) animation->SetEnabled(true);
}
