#pragma once
// The piece reward screen, "UI/TOP_UI/ChipRewardView": what the piece wheel won, TJHC money in yuan
// and the pieces of each prize. A tap anywhere closes it once it has opened; the won items then fly
// to their counters.

#include <any>
#include <string_view>

#include "economy/chips/ChipTurnTableUtil.h"
#include "ui/ViewBase.h"

class ChipRewardView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TOP_UI/ChipRewardView";

    ChipTurnTableUtil& TableUtil() { return tableUtil; }

protected:
    void InitChild() override;
    void Show(const std::any& data) override;
    void Hide(const std::any& data) override;

private:
    ChipTurnTableUtil tableUtil;
    engine::Ref<engine::Node> close, guideTip, item, parent_Nor, parent_Guide, parent_Guide_Two,
        parent_Guide_Three;
};
