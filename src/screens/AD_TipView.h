#pragma once
// The red-packet prompt of a served customer ("UI/TOP_UI_UP/AD_TipView"), opened with the action that
// hands the packet over. The plain receive (only once the guide is finished) offers a full-screen
// advert and asks the server for the plain packet; the video receive plays a video for the bigger one
// and counts the guide's advert task. Either way the action runs once and the prompt closes.

#include <any>
#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Node;
}

class AD_TipView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TOP_UI_UP/AD_TipView";

    void NormalReceive();
    /// The video receive; the guide calls it directly. False when the video was refused.
    bool ADPlay();

protected:
    void InitChild() override;
    void Show(const std::any& data) override;
    void Hide(const std::any& data) override;

private:
    void OutCallBack();
    void normalGetReward();

    std::function<void()> action;
    engine::Ref<engine::Node> parent, normBtn;
};
