#pragma once
// The common advert prompt ("UI/TOP_UI/CommonADView"): a panel that explains a video's reward and
// offers it, in one of several looks (the big king, the epic cat, the big red packet with or without
// the "skip this prompt" switch). The confirm plays the video; once the server has confirmed it, the
// request's action runs and the prompt closes. Closing without a video runs the close action. A mid
// banner is shown while it is open and the panel moves clear of it.

#include <any>
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "flow/GameViewTool.h"
#include "ui/ViewBase.h"

namespace engine {
class Toggle;
class Node;
}  // namespace engine

class CommonADView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TOP_UI/CommonADView";

    void ClickRecord();
    void Close();
    /// After the show (true) or hide (false) animation's time, switches the panel's animation on or off.
    void ShowAni(bool state);
    /// Nothing to check: every look of the prompt is chosen when it shows.
    void CheckType() {}
    /// The request of this showing, if it came with one.
    const std::optional<CommonActionADData>& Data() const { return data; }

protected:
    void InitChild() override;
    void Show(const std::any& viewData) override;
    void Hide(const std::any& viewData) override;

private:
    void AdCallBackRecord();

    std::optional<CommonActionADData> data;
    engine::Ref<engine::Node> parent;
    engine::Ref<engine::Node> dawei, daweiFix, epic, epicFix, bigRed, toggleNode;
    engine::Ref<engine::Toggle> toggle;
};
