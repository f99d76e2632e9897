#include "platform/PrivacyAgreementView.h"

#include <fmt/format.h>

#include "engine/input/QuitSignal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "framework/Wiring.h"
#include "platform/PrivacyAgreement.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"
#include "ui/WebViewHost.h"

ENGINE_COMPONENT(PrivacyAgreementView);
BIND_VIEW(PrivacyAgreementView, "UI/TIP_UP_UI/PrivacyAgreementView", 0);

namespace {

std::function<void()>& QuitHook() {
    static std::function<void()> quit;
    return quit;
}

const bool wired = Wiring::DeclareSlot("PrivacyAgreementView.quit", QuitHook());

}  // namespace

void PrivacyAgreementView::SetQuitHook(std::function<void()> quit) {
    QuitHook() = std::move(quit);
}

void PrivacyAgreementView::InitChild() {
    const auto bind = [this](const char* path, void (PrivacyAgreementView::*action)()) {
        engine::Node* node = GetNode().Find(path);
        engine::Button* button = node ? node->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            Log::E(fmt::format("privacy screen: no button {}", path));
            return;
        }
        button->onClick.AddListener([this, action] { (this->*action)(); }, AsOwner());
    };
    bind("bg/HideBtn", &PrivacyAgreementView::ReadSuccess);
    bind("bg/APBtn", &PrivacyAgreementView::Read);
    bind("bg/YHXYBtn", &PrivacyAgreementView::Readyhxy);
    bind("bg/CloseBtn", &PrivacyAgreementView::Exit);
    if (engine::Node* description = GetNode().Find("Description"))
        userInfoWebView = description->GetComponent<WebViewHost>();
    contentSize = GetNode().Find("bg/Middle/Viewport/Content");
    if (engine::Node* summary = GetNode().Find("bg/Middle/Viewport/Content/APDes"))
        APDes = summary->GetComponent<engine::Text>();
    MessageManager::Inst()->AddListener(EventMsgID::EVENT_PA_USER,
                                        MsgHandler(this, &PrivacyAgreementView::ShowPA));
    listening = true;
}

void PrivacyAgreementView::OnDestroy() {
    if (listening)
        MessageManager::Inst()->RemoveListener(EventMsgID::EVENT_PA_USER,
                                               MsgHandler(this, &PrivacyAgreementView::ShowPA));
    ViewBase::OnDestroy();
}

void PrivacyAgreementView::Show(const std::any& data) {
    if (const auto* view = std::any_cast<ApViewData>(&data)) actionClose = view->action;
}

void PrivacyAgreementView::ShowPA(const MsgArgs& payload) {
    if (!payload.empty()) {
        if (const auto* text = std::any_cast<std::string>(&payload[0])) Log::I(*text);
    }
    // The scrolled content is as high as the summary.
    if (contentSize && APDes) contentSize->SetSizeDelta({0, APDes->PreferredHeight()});
    if (payload.size() > 1)
        if (const auto* action = std::any_cast<std::function<void()>>(&payload[1])) actionClose = *action;
}

WebViewHost* PrivacyAgreementView::WebHost() {
    WebViewHost* host = userInfoWebView.Get();
    if (host && !host->HasInit()) host->Init();
    return host;
}

void PrivacyAgreementView::Read() {
    if (WebViewHost* host = WebHost()) host->ShowPanel();
}

void PrivacyAgreementView::Readyhxy() {
    if (WebViewHost* host = WebHost()) host->ShowYHXY();
}

void PrivacyAgreementView::ReadSuccess() {
    // The action may open the next screen: this one is gone first.
    std::function<void()> action = std::move(actionClose);
    actionClose = nullptr;
    UIManager::Inst()->HideView(PATH);
    PrivacyAgreement::ReadSuccess(action);
}

void PrivacyAgreementView::Exit() {
    PrivacyAgreement::Exit(QuitHook());
}
