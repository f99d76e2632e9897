/*
 * Registers two pop-up views and fills their widgets from a record. InitChild looks the widgets up
 * once; each Show then casts the view data, stores the record in a PopUpWin and lets
 * PopUpWinWidgets::Fill push it into the widgets. The UI view makes a new PopUpWin for each valid
 * record, while the Test view reuses one.
 */
#include "ui/PopUpWinView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/DebugExtend.h"
#include "ui/BindUtil.h"
#include "ui/HyperLinkView.h"

namespace {
using UIPopUpWinView = UI::PopUpWinView;
using TestPopUpWinView = Test::PopUpWinView;
}  // namespace

// Both classes are called PopUpWinView, so the aliases give the macros distinct, unqualified
// names.
ENGINE_COMPONENT(UIPopUpWinView);
BIND_VIEW(UIPopUpWinView, "UI/TIP_UP_UI/PopUpWinView", 0);
ENGINE_COMPONENT(TestPopUpWinView);
BIND_VIEW(TestPopUpWinView, "UI/MIDDLE_UI/PopUpWinViewTest", 100);

void PopUpWinWidgets::Find(engine::Node& root) {
    const auto text = [&root](std::string_view path) -> engine::Text* {
        engine::Node* node = root.Find(path);
        return node ? node->GetComponent<engine::Text>() : nullptr;
    };
    title = root.Find("bg/title");
    titleText = text("bg/title/Text");
    // The component is added when the node lacks one, so the template only has to provide the
    // node.
    if (engine::Node* view = root.Find("bg/HyperLinkView"))
        content = &view->GetOrAddComponent<HyperLinkView>();
    button = root.Find("bg/Btns/Btn");
    buttons = root.Find("bg/Btns");
    freezeDes = text("bg/FreezeTime/des");
    freezeTime = text("bg/FreezeTime/freezeTimeTex");
}

void PopUpWinWidgets::Fill(PopUpWin& window) const {
    window.SetTitle(title.Get(), titleText.Get());
    window.SetContentList(content.Get());
    // SetButtonList takes references, so both nodes must exist; the other setters accept null.
    if (button && buttons) window.SetButtonList(*button, *buttons);
    window.SetFreezeTime(freezeDes.Get(), freezeTime.Get());
}

namespace UI {

void PopUpWinView::InitChild() {
    if (engine::Node* close = GetNode().Find("bg/Close"))
        SetCloseBtnListener(close->GetComponent<engine::Button>());
    widgets.Find(GetNode());
}

void PopUpWinView::Show(const std::any& data) {
    // The pointer form of any_cast yields null for empty data or another type instead of throwing,
    // and the window is then left unfilled.
    const auto* record = std::any_cast<PopUpData>(&data);
    if (!record) return;
    window = std::make_unique<PopUpWin>();
    // Must come before Fill, whose setters read the stored record and would hide the title without
    // one.
    window->ShowPopUpWin(*record);
    widgets.Fill(*window);
}

void PopUpWinView::Hide(const std::any& /*data*/) {
    // No PopUpWin exists if no valid record was ever shown.
    if (window) window->HidePopWin();
}

}  // namespace UI

namespace Test {

void PopUpWinView::InitChild() {
    widgets.Find(GetNode());
    window = std::make_unique<PopUpWin>();
}

void PopUpWinView::Show(const std::any& data) {
    DebugExtend::LogI("View Show", "生成按钮 SHow");
    const auto* record = std::any_cast<PopUpData>(&data);
    if (!record || !window) return;
    window->ShowPopUpWin(*record);
    widgets.Fill(*window);
}

}  // namespace Test
