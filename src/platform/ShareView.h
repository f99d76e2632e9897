#pragma once
// The invite card screen ("UI/MIDDLE_UI/ShareView"). Each opening fills the card from ShareData and,
// once the card has been drawn, captures it for the share buttons, which send it to a WeChat friend or
// to moments.

#include <any>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "ui/ViewBase.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

class ShareView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/MIDDLE_UI/ShareView";

    /// The capture of the current opening (tests wait for it).
    const engine::TaskHandle& Capture() const { return capture; }

protected:
    void InitChild() override;
    void Show(const std::any& data) override;

private:
    engine::Ref<engine::RawImage> headicon;
    engine::Ref<engine::RawImage> EWM;
    engine::Ref<engine::Text> USerName;
    engine::Ref<engine::Node> sharePanel;
    engine::TaskHandle capture;
};
