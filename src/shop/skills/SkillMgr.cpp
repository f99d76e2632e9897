/*
 * Loads the skill table, keeps the saved levels within bounds and raises them for diamonds or a
 * video. Both ways up end in LevelUpCallBack, which changes the record and saves it. Level is the
 * common way to read a skill, so the checks, the costs and the bonus all work from a clamped
 * value. init should run before the rest, as costs come from the table.
 */
#include "shop/skills/SkillMgr.h"

#include <algorithm>
#include <exception>

#include "economy/currency/CurrencyManager.h"
#include "economy/reward/DiamondPurchase.h"
#include "engine/core/Log.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "model/Json.h"
#include "persistence/ConfigTable.h"
#include "persistence/DataSaveUtil.h"
#include "ui/UIManager.h"

// A table that fails to read is logged and leaves m_SkillData as it was. The saved levels are
// still put in order, because that depends on SkillCount and not on the rows.
void SkillMgr::init() {
    try {
        const std::string text = ReadConfigurationTable::LoadTableText(TablePath);
        const std::optional<std::string> json =
            ConfigTable::Read(TablePath, text, Global::LoadEncryptionData);
        auto rows = json ? JsonReaderUtil::JsonToData<std::vector<SkillData>>(*json) : std::nullopt;
        if (rows && !rows->empty()) {
            m_SkillData = std::move(*rows);
        } else {
            engine::LogError("the skill table {} does not read", TablePath);
        }
    } catch (const std::exception& error) {
        engine::LogError("the skill table {} does not read: {}", TablePath, error.what());
    }
    // Every skill has a saved level and nothing else does.
    auto& levels = Global::userData.cUserData.gSkillLevel;
    // Taken before the loop adds entries: an empty record is filled silently, while a gap in a
    // partly filled one is logged.
    const bool fresh = levels.empty();
    for (int i = 1; i <= SkillCount; ++i) {
        const std::string skill = std::to_string(i);
        if (levels.contains(skill)) continue;
        if (!fresh) engine::LogWarning("skill {} has no saved level; it starts at 0", skill);
        levels[skill] = 0;
    }
    const auto known = [](const std::string& skill) {
        for (int i = 1; i <= SkillCount; ++i)
            if (skill == std::to_string(i)) return true;
        return false;
    };
    for (auto it = levels.begin(); it != levels.end();) {
        if (known(it->first)) {
            ++it;
            continue;
        }
        engine::LogWarning("the save holds the unknown skill {} at level {}; it is dropped", it->first,
                           it->second);
        // erase returns the next entry, so the loop steps forward itself only when it keeps one.
        // The warning comes first because erasing invalidates the entry it prints.
        it = levels.erase(it);
    }
}

int SkillMgr::Level(const std::string& id) {
    auto& levels = Global::userData.cUserData.gSkillLevel;
    const auto found = levels.find(id);
    // A missing entry reads as 0 and is not created.
    if (found == levels.end()) return 0;
    if (found->second < 0 || found->second > MaxLevel) {
        const int clamped = std::clamp(found->second, 0, MaxLevel);
        engine::LogWarning("skill {} has the saved level {}; it is read as {}", id, found->second, clamped);
        // Written back so that the same bad value is not reported on every read: 9 becomes 5, -1
        // becomes 0.
        found->second = clamped;
    }
    return found->second;
}

int SkillMgr::CostAt(int level) const {
    // The row index is the current level: going from 2 to 3 costs needLevels of row 2.
    if (level < 0 || level >= static_cast<int>(m_SkillData.size())) return 0;
    return m_SkillData[static_cast<std::size_t>(level)].needLevels;
}

bool SkillMgr::CanlevelUp(const std::string& id) const {
    return Level(id) < MaxLevel;
}

int SkillMgr::levelup(const std::string& id, std::function<void(int)> raised) {
    const int level = Level(id);
    if (level >= MaxLevel) {
        UIManager::Inst()->ShowTip("当前技能等级已满", 2.5f);
        return level;
    }
    // CostAt gives 0 past the table, so without this check a level with no row would be raised for
    // nothing.
    if (level >= static_cast<int>(m_SkillData.size())) {
        engine::LogError("the skill table has no row for level {}; skill {} is not raised", level, id);
        return level;
    }
    const int cost = CostAt(level);
    if (CurrencyManager::Inst()->Dia() < cost) {
        UIManager::Inst()->ShowTip("金币不足", 2.5f);
        return level;
    }
    // The level goes up with the server's yes and not before: a raise it refuses or never hears of
    // is not a free one.
    levelUpPurchase.Buy(cost, [this, id, raised = std::move(raised)] {
        // The record changes first, so that the listener hears the new level.
        LevelUpCallBack(id);
        if (raised) raised(Level(id));
    });
    // Read again, since the purchase may already have completed during the call.
    return Level(id);
}

int SkillMgr::ADlevelUp(const std::string& id) {
    if (Level(id) >= MaxLevel) {
        UIManager::Inst()->ShowTip("当前技能等级已满", 2.5f);
    } else {
        LevelUpCallBack(id);
    }
    return Level(id);
}

// At level 4 with both raises on their way, the first gives 5 and the second leaves it at 5.
void SkillMgr::LevelUpCallBack(const std::string& id) {
    // A video raise may have reached the top while a paid one was on its way.
    Global::userData.cUserData.gSkillLevel[id] = std::min(Level(id) + 1, MaxLevel);
    DataSaveUtil::SaveLocalGameData();
    UIManager::Inst()->ShowTip("技能升级成功", 2.5f);
}

// The division drops the remainder: a reward of 25 at level 3 gives 25 + 75 / 10 = 32.
int SkillMgr::GetDiaWithSkillLevel(int rewardNum) const {
    // Whole numbers: the same as truncating rewardNum * 0.1 * L, without the float error.
    return rewardNum + rewardNum * Level("3") / 10;
}
