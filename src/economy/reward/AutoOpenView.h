#pragma once
// The idle prompt ("UI/TOP_UI_UP/AutoOpenView"), opened by the idle count after half a minute without
// a touch: it offers a rewarded video whose reward the reward screen shows (the callback type is
// Common). Closing it, or using its video button, runs the click action when one has been set
// through message 105. A mid banner is shown under it while it is open.

#include <any>
#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/MessageManager.h"
#include "model/RewardRecords.h"
#include "ui/ViewBase.h"

namespace engine {
class Node;
}

class AutoOpenView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TOP_UI_UP/AutoOpenView";

    std::function<void()> click_Action;  // run whenever the prompt closes or its video is used

    void Close();
    /// Message 105: takes its first argument as the click action when it is one.
    void CallBackFun(const MsgArgs& args);
    /// The video's callback.
    void CallBackFun(const RewardVideoCheckBack& back);

protected:
    void InitChild() override;
    void Show(const std::any& data) override;
    void Hide(const std::any& data) override;
    void OnDestroy() override;

private:
    void PlayVideo();
    void MessageAction(const MsgArgs& args) { CallBackFun(args); }

    engine::Ref<engine::Node> bg;
};

struct AutoOpenViewExtend {
    static constexpr std::string_view PATH = AutoOpenView::PATH;
};
