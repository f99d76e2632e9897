#include "economy/signin/SingnInView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/ExtendUtil.h"
#include "ui/BindUtil.h"

ENGINE_COMPONENT(SingnInView);
BIND_VIEW(SingnInView, "UI/MIDDLE_UI/SignInView", 0);

void SingnInView::InitChild() {
    if (!sign) sign = std::make_unique<SignInUtil>();
    engine::Node& root = GetNode();
    SignInUtil* util = sign.get();
    ExtendUtil::ButtonAction(root, "parent/WatchAD", [util] { util->ADFun(); });
    engine::Node* content = root.Find("parent/SignList/Viewport/Content");
    if (content) {
        sign->InitSignIn(*content, std::string(PATH));
        if (engine::Node* item = content->Find("SItem")) sign->InitItem(*item);
    }
    SetCloseBtnListener(root.FindComponent<engine::Button>("parent/Close"));
    AutoNextOpenView = true;
}

void SingnInView::Show(const std::any& /*data*/) {
    // Today's day is brought to the middle at every show, so that after the week wraps within a run
    // its marker is on screen again.
    sign->SetContentPos(sign->signWhichDay);
    sign->RefreshItem();
}
