/*
 * Looks up the login screen's widgets once, then on every show lets mainViewUtil choose between
 * waiting for a tap and logging the player in at once. Show and the tap handler work with the
 * references InitChild stored, and with the flag of the latest show. A failed returning login
 * comes back through a callback that raises the retry notice, whose button starts the same login
 * again.
 */
#include "screens/MainView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "ui/BindUtil.h"

ENGINE_COMPONENT(MainView);
BIND_VIEW(MainView, "UI/BASE_UI/MainView", 0);

void MainView::InitChild() {
    engine::Node& root = GetNode();
    Login = root.FindComponent<engine::Button>("WeiXInLogin");
    inputField1 = root.FindComponent<engine::InputField>("openid");
    inputField2 = root.FindComponent<engine::InputField>("unionid");
    if (inputField1) {
        inputField1->GetNode().SetActive(Global::FreeLogin);
        // Follows the first field, so the two show or hide together; without the first, this one
        // keeps its built state.
        if (inputField2) inputField2->GetNode().SetActive(inputField1->GetNode().ActiveSelf());
    }
    if (engine::Node* freeHint = root.Find("freeHint")) freeHint->SetActive(Global::FreeLogin);
    retry = root.Find("retry");
    ShowRetry(false);
    // Bound once: the tap consults the route of the latest show.
    if (Login) ExtendUtil::ButtonAction(Login.Get(), [this] { OnLoginTap(); });
    if (retry)
        ExtendUtil::ButtonAction(*retry, "panel/RetryBtn", [this] {
            ShowRetry(false);
            mainViewUtil.LoginReturning([this] { ShowRetry(true); });
        });
    SetCloseBtnListener(nullptr);
}

void MainView::Show(const std::any& data) {
    // The pointer form of any_cast yields null for empty data or another type, and the player then
    // counts as new.
    const bool* flag = std::any_cast<bool>(&data);
    notHaveClientData = flag ? *flag : true;
    ShowRetry(false);
    mainViewUtil.MainViewLoginClick(Login.Get(), notHaveClientData, [this] { ShowRetry(true); });
}

void MainView::OnLoginTap() {
    // A returning player has no button to tap; a tap inside the lock (two in one frame) is dropped.
    if (!notHaveClientData || !Login || !Login->Interactable()) return;
    mainViewUtil.LoginTap(Login.Get(), inputField1 ? inputField1->GetText() : std::string(),
                          inputField2 ? inputField2->GetText() : std::string());
}

void MainView::ShowRetry(bool show) {
    if (!retry) return;
    retry->SetActive(show);
    // Written on hiding too, so the text is in place before the notice first appears.
    if (auto* text = retry->FindComponent<engine::Text>("panel/Text"))
        text->SetText(std::string(MainViewUtil::loginFailedText));
}
