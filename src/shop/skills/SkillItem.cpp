/*
 * Draws one skill row and passes its button taps to SkillMgr, which owns the saved levels. The
 * row's level is only a copy, refreshed from what SkillMgr returns or reports, and setMsg then
 * redraws everything from it. BindComptent has to run before setMsg, because widgets not yet found
 * are skipped.
 */
#include "shop/skills/SkillItem.h"

#include <fmt/format.h>

#include "ads/ADMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"
#include "shop/skills/SkillMgr.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(SkillItem);

void SkillItem::Init(const std::string& skillId, int skillLevel) {
    id = skillId;
    level = skillLevel;
    setMsg();
}

void SkillItem::BindComptent() {
    engine::Node& root = GetNode();
    skillname = root.FindComponent<engine::Text>("bg/SkillName");
    skillmsg = root.FindComponent<engine::Text>("bg/Msg");
    progress = root.FindComponent<engine::Text>("bg/progress");
    needgold = root.FindComponent<engine::Text>("bg/LvUpBtn/Glod");
    fullimg = root.FindComponent<engine::Image>("bg/Sliderbg/SliderFull");
    levelupBtn = root.FindComponent<engine::Button>("bg/LvUpBtn");
    Adbtn = root.FindComponent<engine::Button>("bg/UpBtnpBtn");
    ExtendUtil::ButtonAction(root, levelupBtn.Get(), [this] { LevelUp(); });
    ExtendUtil::ButtonAction(root, Adbtn.Get(), [this] { CheckADbtn(); });
}

void SkillItem::setMsg() {
    const SkillMgr& skills = *SkillMgr::Inst();
    // Ids count from 1 and rows from 0, so "3" reads row 2. An id that is not empty must start
    // with a number, or stoi throws.
    const int row = std::stoi(id.empty() ? "1" : id) - 1;
    if (row >= 0 && row < static_cast<int>(skills.m_SkillData.size())) {
        const SkillData& data = skills.m_SkillData[static_cast<std::size_t>(row)];
        if (skillname) skillname->SetText(data.skillnames);
        if (skillmsg) skillmsg->SetText(data.Msgs);
    }
    // Ten percent a level: level 3 shows " +30%".
    if (progress) progress->SetText(fmt::format(" +{0}%", level * 10));
    if (needgold) {
        needgold->GetNode().SetActive(level < SkillMgr::MaxLevel);
        needgold->SetText(std::to_string(skills.CostAt(level)));
    }
    // At the top level both buttons look spent but still answer a tap, with the tip that the skill
    // is full.
    const engine::Color look =
        level < SkillMgr::MaxLevel ? engine::Color::White() : engine::Color{0.62f, 0.62f, 0.62f, 1};
    for (engine::Button* button : {levelupBtn.Get(), Adbtn.Get()}) {
        if (!button) continue;
        button->SetInteractable(true);
        if (engine::Graphic* graphic = button->TargetGraphic()) graphic->SetColor(look);
    }
    // The cast keeps the division from truncating: level 3 of 5 fills 0.6 of the bar.
    if (fullimg) fullimg->SetFillAmount(level <= 0 ? 0 : static_cast<float>(level) / SkillMgr::MaxLevel);
}

// SkillMgr reads the level again after starting the purchase, so the value assigned here agrees
// with a callback that has already run.
void SkillItem::LevelUp() {
    // The row redraws when the server has agreed; the panel may have gone by then.
    level = SkillMgr::Inst()->levelup(id, [self = engine::Ref<SkillItem>(this)](int raised) {
        if (!self) return;
        self->level = raised;
        self->setMsg();
    });
    setMsg();
}

void SkillItem::CheckADbtn() {
    // Asked before the video starts, so nobody watches one for a skill that is already full.
    if (!SkillMgr::Inst()->CanlevelUp(id)) {
        UIManager::Inst()->ShowTip("当前技能等级已满", 2.5f);
        return;
    }
    ADMgr::PlayAD(sEventType::ADlevelup, VideoRewardCallBackType::Stall_Up,
                  [self = engine::Ref<SkillItem>(this)](const RewardVideoCheckBack& back) {
                      if (self) self->CallBackFun(back);
                  });
}

void SkillItem::CallBackFun(const RewardVideoCheckBack&) {
    // ADlevelUp checks the level again, since a paid raise may have filled the skill while the
    // video played.
    level = SkillMgr::Inst()->ADlevelUp(id);
    setMsg();
}
