#pragma once
// The real-name check screen ("UI/TOP_UI_UP/SMRZView"): name, identity number and the confirm
// button, which hands them to SMRZViewUtil. It hides itself when the check lets the player through.

#include <any>
#include <string_view>

#include "ui/ViewBase.h"

class SMRZView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TOP_UI_UP/SMRZView";

protected:
    void InitChild() override;
};
