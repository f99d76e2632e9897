#pragma once
// The loading bar ("UI/MIDDLE_UI/LoadView") that the loading sequence shows while the game scene
// loads: the bar fills with the progress message, and a milk-tea cup rides on its front edge.

#include <any>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/MessageManager.h"
#include "ui/ViewBase.h"

namespace engine {
class Image;
}

class LoadView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/MIDDLE_UI/LoadView";
    /// The cup's local x at progress 0; it moves 2 × this across the bar to progress 1.
    static constexpr float cupStart = -475;
    static constexpr float cupTravel = 950;

    /// Progress message: the first value is a float from 0 to 1.
    void percent(const MsgArgs& args);

protected:
    void InitChild() override;
    void OnDestroy() override;

private:
    void SetProgress(float value);

    engine::Ref<engine::Image> Fullimage;
    engine::Ref<engine::Image> cupimg;
};
