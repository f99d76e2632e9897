#pragma once
// The TJHC screen, "UI/MIDDLE_UI/TJHCView": the second cash balance as money and as a bar toward
// 200 yuan.

#include <any>
#include <memory>
#include <string_view>

#include "economy/piggybank/TJHC_Util.h"
#include "engine/core/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class TJHCView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/MIDDLE_UI/TJHCView";

protected:
    void InitChild() override;
    void Show(const std::any& data) override;

private:
    std::unique_ptr<TJHC_Util> util;
    engine::Ref<engine::Button> CloseBtn, RewardBtn;
    engine::Ref<engine::Image> fullimg;
    engine::Ref<engine::Text> progressText, msgText;
};
