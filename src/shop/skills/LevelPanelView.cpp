/*
 * Finds the panel's nodes and has SkillLvUtil build the list; without the content node or the row
 * template, no rows are made.
 */
#include "shop/skills/LevelPanelView.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "ui/BindUtil.h"

ENGINE_COMPONENT(LevelPanelView);
BIND_VIEW(LevelPanelView, "UI/MIDDLE_UI/LevelPanelView", 0);

void LevelPanelView::InitChild() {
    engine::Node& root = GetNode();
    CloseBtn = root.Find("bg/Closebtn");
    SetCloseBtnListener(CloseBtn ? CloseBtn->GetComponent<engine::Button>() : nullptr);
    Content = root.Find("bg/SkillTable/Viewport/Content");
    SkillItem = root.Find("bg/SkillTable/Viewport/Content/SkilItem");
    if (!Content || !SkillItem) return;
    // The template stays hidden; SkillLvUtil switches on each copy after filling it.
    SkillItem->SetActive(false);
    lvUtil = std::make_unique<SkillLvUtil>();
    lvUtil->Init(*Content, *SkillItem);
}
