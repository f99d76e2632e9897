/*
 * Records the explanation as seen as soon as the view is built, then ties a button and a message
 * listener to the view's lifetime.
 */
#include "platform/APView.h"

#include "engine/platform/Prefs.h"
#include "framework/ExtendUtil.h"
#include "platform/PrivacyAgreement.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(APView);
BIND_VIEW(APView, "UI/TOP_UI_UP/APView", 0);

void APView::InitChild() {
    PrivacyAgreement::MarkPermissionSeen();
    engine::Prefs::Save();
    ExtendUtil::ButtonAction(GetNode(), "bg/rightBtn", [this] { GetAPFun(); });
    MessageManager::Inst()->AddListener(EventMsgID::EVENT_AP, MsgHandler(this, &APView::InitCallBack));
    listening = true;
}

void APView::OnDestroy() {
    // The flag stays false when InitChild never ran, so only a listener that was added is removed.
    if (listening)
        MessageManager::Inst()->RemoveListener(EventMsgID::EVENT_AP, MsgHandler(this, &APView::InitCallBack));
    ViewBase::OnDestroy();
}

void APView::GetAPFun() {
    UIManager::Inst()->HideView(PATH);
}

void APView::InitCallBack(const MsgArgs&) {}
