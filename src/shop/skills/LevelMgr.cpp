/*
 * Turns an experience total into a player level and a fraction of progress, using rows read from
 * the level table. InitLevelConfig has to succeed before GetExp is useful: with no rows, GetExp
 * returns 0 and leaves the stored level alone. The level is written straight into the shared user
 * record.
 */
#include "shop/skills/LevelMgr.h"

#include <algorithm>
#include <exception>

#include "economy/currency/CurrencyManager.h"
#include "engine/core/Log.h"
#include "framework/Global.h"
#include "model/Json.h"
#include "persistence/ConfigTable.h"

LevelMgr& LevelMgr::Shared() {
    static LevelMgr shared;
    return shared;
}

void LevelMgr::InitLevelConfig() {
    try {
        const std::string text = ReadConfigurationTable::LoadTableText(TablePath);
        const std::optional<std::string> json =
            ConfigTable::Read(TablePath, text, Global::LoadEncryptionData);
        std::optional<LevelModel> model = json ? JsonReaderUtil::JsonToData<LevelModel>(*json) : std::nullopt;
        if (!model || model->levelDatas.empty()) {
            engine::LogError("the level table {} does not read", TablePath);
            return;
        }
        levelModel = std::move(*model);
    } catch (const std::exception& error) {
        engine::LogError("the level table {} does not read: {}", TablePath, error.what());
    }
}

float LevelMgr::GetExp() {
    return GetExp(CurrencyManager::Inst()->Exp());
}

float LevelMgr::GetExp(std::int64_t experience) {
    const std::vector<LevelData>& rows = levelModel.levelDatas;
    if (rows.empty()) return 0;
    // A total past the last row keeps this default. With totalExp 100, 300, 600 and exp 100, 200,
    // 300, a total of 700 gives level 3 and 400 / 300, about 1.33.
    std::size_t stop = rows.size() - 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Strict, so reaching a row's total exactly completes it: with those rows, 100 stops at
        // row 1, level 2, with nothing left over.
        if (experience < ExtendUtil::ToLong(rows[i].totalExp)) {
            stop = i;
            break;
        }
    }
    int& level = Global::userData.level;
    if (stop > 0) {
        level = static_cast<int>(stop) + 1;
        experience -= ExtendUtil::ToLong(rows[stop - 1].totalExp);
    }
    // A stored level outside the table reads the nearest row.
    const std::size_t row =
        static_cast<std::size_t>(std::clamp(level - 1, 0, static_cast<int>(rows.size()) - 1));
    const float need = ExtendUtil::ToFloat(rows[row].exp);
    return need > 0 ? static_cast<float>(experience) / need : 0;
}
