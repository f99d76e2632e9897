/*
 * Connects the update dialog's widgets to a VersionUpdateUtil, which does the work. InitChild
 * finds the widgets and binds the buttons; each Show then takes the given data, adds the widgets
 * and builds a new helper.
 */
#include "screens/VerUpdateView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"
#include "ui/BindUtil.h"

ENGINE_COMPONENT(VerUpdateView);
BIND_VIEW(VerUpdateView, "UI/TOP_UI_UP/VerUpdateView", 0);

void VerUpdateView::InitChild() {
    engine::Node& root = GetNode();
    updateBtn = root.FindComponent<engine::Button>("bg/updateBtn");
    closeBtn = root.FindComponent<engine::Button>("bg/close");
    msgTex = root.FindComponent<engine::Text>("bg/msg");
    progress = root.FindComponent<engine::Image>("bg/progressBg/progress");
    ExtendUtil::ButtonAction(updateBtn.Get(), [this] {
        // Looked up at tap time, and null until the first Show has built it.
        if (updateUtil) updateUtil->UpdateGame();
    });
    SetCloseBtnListener(
        closeBtn.Get(), [] { VersionUpdateUtil::ExitGame(); }, false, true, UIAduio::CloseBtn);
}

void VerUpdateView::Show(const std::any& data) {
    // Data of another type keeps the values of the previous show.
    if (const auto* given = std::any_cast<VersionUpdateUtil::UpdateData>(&data)) update = *given;
    Startupdata();
}

void VerUpdateView::Startupdata() {
    // Set after the copy in Show, which overwrites the whole struct, widget references included.
    update.startUpdateButton = updateBtn;
    update.exitButton = closeBtn;
    update.msgText = msgTex;
    update.progress = progress;
    // The new helper is built before the old one is destroyed.
    updateUtil = std::make_unique<VersionUpdateUtil>(update, *this);
}
