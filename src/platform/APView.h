#pragma once
// The phone-state permission explanation ("UI/TOP_UI_UP/APView"): what the game reads from the phone
// and why. It is built and bound, but the start-up does not open it: the phone's own dialog asks for
// the permission. Building it records that the player has seen it ("ANDROIDPERMISSION" 1), which the
// permission step reads; its button closes it.

#include <string_view>

#include "framework/MessageManager.h"
#include "ui/ViewBase.h"

class APView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TOP_UI_UP/APView";

    /// The button: the explanation goes away.
    void GetAPFun();
    /// Message EVENT_AP: nothing sends it with a meaning yet, so it changes nothing.
    void InitCallBack(const MsgArgs& payload);

protected:
    void InitChild() override;
    void OnDestroy() override;

private:
    bool listening = false;
};
