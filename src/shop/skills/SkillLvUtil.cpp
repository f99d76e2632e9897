/*
 * Copies the row template once for each row of the skill table, so SkillMgr must have loaded the
 * table first. GetData does not clear earlier rows; a second call would add a duplicate set.
 */
#include "shop/skills/SkillLvUtil.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "shop/skills/SkillItem.h"
#include "shop/skills/SkillMgr.h"

void SkillLvUtil::Init(engine::Node& parent, engine::Node& rowTemplate) {
    Parent = &parent;
    LevelItem = &rowTemplate;
    GetData();
}

void SkillLvUtil::GetData() {
    if (!Parent || !LevelItem) return;
    const std::size_t count = SkillMgr::Inst()->m_SkillData.size();
    engine::LogInfo("skills in the table: {}", count);
    for (std::size_t i = 1; i <= count; ++i) {
        engine::Node& row = engine::Templates::Clone(*LevelItem, *Parent);
        row.SetName("SkilItem" + std::to_string(i));
        row.SetScale({1, 1});
        SkillItem& item = row.GetOrAddComponent<SkillItem>();
        // Binding comes before setMsg, which can only fill widgets already found.
        item.BindComptent();
        item.id = std::to_string(i);
        item.level = SkillMgr::Level(item.id);
        item.setMsg();
        row.SetActive(true);
    }
}
