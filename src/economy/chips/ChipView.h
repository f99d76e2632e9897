#pragma once
// The pieces (treasure-bowl) screen, "UI/MIDDLE_UI/ChipView": the four prizes on offer, each with its
// picture and value, the pieces held toward it and the days left before its bucket is renewed. It
// asks the server on every showing; the rules button opens the rules.

#include <any>
#include <string_view>

#include "economy/chips/ChipViewUtil.h"
#include "ui/ViewBase.h"

class ChipView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/MIDDLE_UI/ChipView";

    ChipViewUtil& ViewUtil() { return viewUtil; }

protected:
    void InitChild() override;
    void Show(const std::any& data) override;

private:
    ChipViewUtil viewUtil;
};
