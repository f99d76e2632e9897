/*
 * Delegates the view's life cycle to window: InitChild binds it to this node, Show passes the view
 * data through unchanged, and Hide ignores its data.
 */
#include "ui/POPWinUpView.h"

#include "engine/ui/Button.h"
#include "ui/BindUtil.h"

ENGINE_COMPONENT(POPWinUpView);
BIND_VIEW(POPWinUpView, "UI/TIP_UI/POPWinUpView", 0);

void POPWinUpView::InitChild() {
    window.Bind(GetNode());
    if (engine::Node* close = GetNode().Find("bg/Close"))
        SetCloseBtnListener(close->GetComponent<engine::Button>());
}

void POPWinUpView::Show(const std::any& data) {
    window.Show(data);
}

void POPWinUpView::Hide(const std::any& /*data*/) {
    window.Hide();
}
