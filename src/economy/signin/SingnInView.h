#pragma once
// The sign-in screen ("UI/MIDDLE_UI/SignInView"): the seven-day strip and the button that signs today
// in by a rewarded video. Closing it opens the next screen of the auto-open list.

#include <memory>
#include <string_view>

#include "economy/signin/SignInUtil.h"
#include "ui/ViewBase.h"

class SingnInView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/MIDDLE_UI/SignInView";

    SignInUtil* Sign() const { return sign.get(); }

protected:
    void InitChild() override;
    void Show(const std::any& data) override;

private:
    std::unique_ptr<SignInUtil> sign;
};
