#pragma once
// The rules of the treasure bowl, "UI/TOP_UI_UP/RulerView": how pieces are won, what a full set
// brings and when the prizes are renewed. The text is the template's.

#include <string_view>

#include "ui/ViewBase.h"

class RulerView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TOP_UI_UP/RulerView";

protected:
    void InitChild() override;
};
