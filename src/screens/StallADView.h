#pragma once
// The stall advert prompt ("UI/TOP_UI/StallADView"): the stall's looks of the advert prompt (upgrade,
// unlock of the auto-serve, advert time). Its title, message and button keep the template's texts,
// except for the auto-serve unlock, which names its own and counts the guide's "start auto" task once
// the video is confirmed. Every hide of this prompt runs the close action, as does the close button.

#include <any>
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "flow/GameViewTool.h"
#include "model/GameEnums.h"
#include "ui/ViewBase.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class StallADView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TOP_UI/StallADView";
    static constexpr std::string_view unlockTitle = "开启自动接待";
    static constexpr std::string_view unlockMsg = "观看广告开启自动接待！";
    static constexpr std::string_view unlockButton = "解锁";

    void ClickRecord();
    const std::optional<CommonActionADData>& Data() const { return data; }

protected:
    void InitChild() override;
    void Show(const std::any& viewData) override;
    void Hide(const std::any& viewData) override;

private:
    void SetMsg();
    void AdCallBackRecord();
    void Close();

    std::optional<CommonActionADData> data;
    std::optional<GuideTaskType> type1;
    engine::Ref<engine::Node> parent;
    engine::Ref<engine::Text> msg, title, btnText;
};
