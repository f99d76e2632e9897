#pragma once
// The skill panel ("UI/MIDDLE_UI/LevelPanelView"): one row per shop skill with its level and the two
// ways of raising it. The rows are built once; each redraws itself after its own level-up.

#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "shop/skills/SkillLvUtil.h"
#include "ui/ViewBase.h"

class LevelPanelView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/MIDDLE_UI/LevelPanelView";

protected:
    void InitChild() override;

private:
    engine::Ref<engine::Node> CloseBtn, SkillItem, Content;
    std::unique_ptr<SkillLvUtil> lvUtil;
};
