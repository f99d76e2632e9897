#pragma once
// The lucky wheel (ZhuanPan) screen, "UI/MIDDLE_UI/TurnTableView". A spin costs a rewarded video; the
// server's check of the video decides the prize, and the disc is then turned to the slot that shows
// it: slot 1 a red packet above 500, slot 2 diamonds up to 60, slot 3 a red packet up to 500, slot 5
// diamonds above 60. When the disc stops, the reward screen shows the prize. The close button is off
// while the disc turns; if the screen goes anyway (another screen takes its layer), the confirmed
// prize is shown at once, so that it is never lost.

#include <any>
#include <memory>
#include <optional>
#include <string_view>

#include "economy/luckywheel/LuckWheel.h"
#include "engine/core/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class TurnTableView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/MIDDLE_UI/TurnTableView";
    static constexpr int slotCount = 6;
    static constexpr float spread = 20;  // degrees either side of the slot's middle

    /// The slot that shows the prize of a checked video.
    static int ChooseSlot(const RewardVideoCheckBack& record);

    /// The spin button: plays the video while the disc rests and spins are left.
    void RotateFunction();
    /// The server confirmed the video: counts, spends a spin and turns the disc.
    void RewardVideoCheckBackFun(const RewardVideoCheckBack& record);
    /// The disc stopped: the reward screen.
    void ShowReward(RewardVideoCheckBack record);
    void RefreshLeftTimes();
    void ShowLuckyWheelCount();
    /// True, with the spin button disabled, when no spins are left.
    bool DisEnableBtn();

    LuckWheel* Wheel() const { return turnTable.get(); }

protected:
    void InitChild() override;
    void Show(const std::any& data) override;
    void Hide(const std::any& data) override;

private:
    std::unique_ptr<LuckWheel> turnTable;
    engine::Ref<engine::Text> luckyWheelTimes;
    engine::Ref<engine::Node> turnTableTrans;
    engine::Ref<engine::Button> rotateBtn;
    engine::Ref<engine::Button> closeBtn;
    std::optional<RewardVideoCheckBack> pending;  // confirmed and not yet shown
};
