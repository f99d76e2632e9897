#pragma once
// The withdrawal screen ("UI/MIDDLE_UI/TiXIanView"): the red-packet balance and its value in yuan,
// the tier buttons in rows of three, and the way to the player's own withdrawal records.

#include <string_view>

#include "engine/core/Object.h"
#include "framework/MessageManager.h"
#include "ui/ViewBase.h"

namespace engine {
class Text;
}

class TiXIanView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/MIDDLE_UI/TiXIanView";
    static constexpr std::string_view recordsPath = "UI/TOP_UI/PersonalRecordingView";

    /// Message 100: the balance as a number and in yuan.
    void RefreshBalance(const MsgArgs& args);

protected:
    void InitChild() override;
    void Show(const std::any& data) override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> RedTx;
    engine::Ref<engine::Text> MoneyTx;
    bool listening = false;
    float redFontSize = 0;  // the template's sizes, taken at the first redraw
    float moneyFontSize = 0;
};
