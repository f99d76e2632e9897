#pragma once
// The server pop-up window's screen ("UI/TIP_UI/POPWinUpView"): the view the game opens, with the
// record as view data, whenever a server answer carries a pop-up. It binds the window's widgets once
// and fills them anew from each record on show; on hide its buttons are unbound and hidden. The
// window has no close button of its own: the default close is bound only when the template has one.

#include <any>
#include <string_view>

#include "ui/PopUpWindow.h"
#include "ui/ViewBase.h"

class POPWinUpView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TIP_UI/POPWinUpView";

    /// The filling of the window (tests look at what it shows).
    const PopUpWindow& Window() const { return window; }
    /// Fills the open window anew from another record (a pop-up that arrives while one is on screen).
    void Refill(const PopUpData& record) { window.Show(std::any(record)); }

protected:
    void InitChild() override;
    void Show(const std::any& data) override;
    void Hide(const std::any& data) override;

private:
    PopUpWindow window;
};
