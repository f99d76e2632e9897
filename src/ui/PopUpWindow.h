#pragma once
// The widgets of the server pop-up window ("UI/TIP_UI/POPWinUpView") and the filling of them from a
// record: the window's screen binds them once and, on every show, fills them through a new PopUpWin;
// on hide it lets the PopUpWin go. Kept apart from the screen class so that the filling needs no view
// manager.

#include <any>
#include <memory>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "ui/HyperLinkView.h"
#include "ui/PopUpWin.h"

class PopUpWindow {
public:
    /// Finds the widgets under the window's root; false (with an error line) when one is missing.
    bool Bind(engine::Node& root);
    /// Fills the window from the record in `data`; anything but a PopUpData is logged and shows nothing.
    void Show(const std::any& data);
    /// Unbinds and hides the buttons and drops the PopUpWin.
    void Hide();

private:
    engine::Ref<engine::Node> titlebg;           // "bg/Title"
    engine::Ref<engine::Text> titleTex;          // "bg/Title/title"
    engine::Ref<engine::Node> BtnParent;         // "bg/Btnparent"
    engine::Ref<engine::Text> FreezeTimeDesTex;  // "bg/FreezeAbout/Text"
    engine::Ref<engine::Text> FreezeTimeTex;     // "bg/FreezeAbout/FreezeTime"
    engine::Ref<engine::Node> rightBtn;          // "bg/Btnparent/rightBtn", the template button
    engine::Ref<HyperLinkView> linkView;         // on "bg/HyperLinkView"
    std::unique_ptr<PopUpWin> pop;
};
