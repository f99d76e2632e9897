#pragma once
// The five shop skills and their levels 0 to 5: the table of names, descriptions and costs, the
// levels kept in the save record, the two ways of raising a level (diamonds or a rewarded video), and
// each skill's effect where the shop needs it.
//
//   "1" cat cooldown 20 - 2L s        "2" serving time 15 - L s     "3" diamond bubble 10 + 10 * 0.1L
//   "4" a customer every 10/(1+0.1L)  "5" auto-serve 300 + 20L s

#include <functional>
#include <string>
#include <vector>

#include "economy/reward/DiamondPurchase.h"
#include "framework/Singletons.h"
#include "shop/skills/SkillData.h"

class SkillMgr : public NormalSingleton<SkillMgr> {
public:
    static constexpr const char* TablePath = "Data/GameData/skill";
    static constexpr int MaxLevel = 5;
    /// The skills "1" to "5", whose effects the shop reads; the table names and prices them.
    static constexpr int SkillCount = 5;

    /// Loads the skill table and gives a new save one entry per row, all at 0.
    void init();
    /// Raises by diamonds once the server has taken them: returns the level as it stands now, and
    /// `raised` hears the new level when the server's yes arrives (at once when offline). Nothing
    /// is sent while an earlier raise is on its way.
    int levelup(const std::string& id, std::function<void(int)> raised = {});
    /// A raise for diamonds is waiting for the server.
    bool RaisePending() const { return levelUpPurchase.Pending(); }
    /// Raises after a watched video; returns the level afterwards.
    int ADlevelUp(const std::string& id);
    bool CanlevelUp(const std::string& id) const;
    /// One level up, a local save and the tip.
    void LevelUpCallBack(const std::string& id);
    /// A diamond reward with skill "3"'s bonus.
    int GetDiaWithSkillLevel(int rewardNum) const;
    /// Diamonds that raising from `level` costs; 0 past the table.
    int CostAt(int level) const;

    /// The saved level of a skill, clamped to 0..5; a saved value out of range is logged and clamped
    /// in the record as well.
    static int Level(const std::string& id);

    std::vector<SkillData> m_SkillData;

private:
    friend class NormalSingleton<SkillMgr>;
    SkillMgr() = default;

    DiamondPurchase levelUpPurchase{sEventType::StallLevelUp};
};
