#include "screens/VerUpdateView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"
#include "ui/BindUtil.h"

ENGINE_COMPONENT(VerUpdateView);
BIND_VIEW(VerUpdateView, "UI/TOP_UI_UP/VerUpdateView", 0);

namespace {
template <class T>
T* At(engine::Node& root, std::string_view path) {
    engine::Node* node = root.Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}
}  // namespace

void VerUpdateView::InitChild() {
    engine::Node& root = GetNode();
    updateBtn = At<engine::Button>(root, "bg/updateBtn");
    closeBtn = At<engine::Button>(root, "bg/close");
    msgTex = At<engine::Text>(root, "bg/msg");
    progress = At<engine::Image>(root, "bg/progressBg/progress");
    ExtendUtil::ButtonAction(updateBtn.Get(), [this] {
        if (updateUtil) updateUtil->UpdateGame();
    });
    SetCloseBtnListener(
        closeBtn.Get(), [] { VersionUpdateUtil::ExitGame(); }, false, true, UIAduio::CloseBtn);
}

void VerUpdateView::Show(const std::any& data) {
    if (const auto* given = std::any_cast<VersionUpdateUtil::UpdateData>(&data)) update = *given;
    Startupdata();
}

void VerUpdateView::Startupdata() {
    update.startUpdateButton = updateBtn;
    update.exitButton = closeBtn;
    update.msgText = msgTex;
    update.progress = progress;
    updateUtil = std::make_unique<VersionUpdateUtil>(update, *this);
}
