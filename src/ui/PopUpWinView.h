#pragma once
// Two further windows for a server pop-up, beside the one the game opens ("UI/TIP_UI/POPWinUpView"):
// the interface's own "UI/TIP_UP_UI/PopUpWinView" and a test window "UI/MIDDLE_UI/PopUpWinViewTest".
// Both find the window's widgets by the same child paths ("bg/title", "bg/Btns/Btn", "bg/FreezeTime/
// ...") and fill them from a pop-up record given as view data. Nothing in the game opens them; they
// are there for a server pop-up shown on the top layer, and for trying a record out.

#include <any>
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "ui/PopUpWin.h"
#include "ui/ViewBase.h"

class HyperLinkView;

namespace engine {
class Node;
class Text;
}  // namespace engine

/// The widgets both windows take, by their child paths.
struct PopUpWinWidgets {
    engine::Ref<engine::Node> title;  // "bg/title"
    engine::Ref<engine::Text> titleText;
    engine::Ref<HyperLinkView> content;  // "bg/HyperLinkView"
    engine::Ref<engine::Node> button;    // the template button "bg/Btns/Btn"
    engine::Ref<engine::Node> buttons;   // "bg/Btns"
    engine::Ref<engine::Text> freezeDes;
    engine::Ref<engine::Text> freezeTime;

    void Find(engine::Node& root);
    /// Fills title, content, buttons and freeze time from the window's record.
    void Fill(PopUpWin& window) const;
};

namespace UI {

class PopUpWinView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TIP_UP_UI/PopUpWinView";

protected:
    void InitChild() override;
    void Show(const std::any& data) override;
    void Hide(const std::any& data) override;

private:
    PopUpWinWidgets widgets;
    std::unique_ptr<PopUpWin> window;
};

}  // namespace UI

namespace Test {

class PopUpWinView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/MIDDLE_UI/PopUpWinViewTest";

protected:
    void InitChild() override;
    void Show(const std::any& data) override;

private:
    PopUpWinWidgets widgets;
    std::unique_ptr<PopUpWin> window;  // made once, refilled on each show
};

}  // namespace Test
