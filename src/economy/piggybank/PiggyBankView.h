#pragma once
// The piggy-bank (CunQianGuan) screen, "UI/MIDDLE_UI/PiggyBankView": the red-packet coupons collected
// today and those that may be taken into the red balance now, with the take button.

#include <any>
#include <string_view>

#include "economy/piggybank/PiggyBankUtil.h"
#include "engine/core/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PiggyBankView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/MIDDLE_UI/PiggyBankView";

    /// Redraws both amounts.
    void ShowRed();
    /// The take button (the guide calls it too, after PiggyBankMgr::InitData).
    void GetPoxRed();

protected:
    void InitChild() override;
    void Show(const std::any& data) override;

private:
    PiggyBankUtil bankUtil;
    engine::Ref<engine::Button> CloseBtn, RewardBtn;
    engine::Ref<engine::Text> ToDayRed, LastDayRed;
};
