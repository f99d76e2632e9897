#pragma once
// The player's level from the experience total: loads the level table and brings the stored level up
// to date. One instance, kept for the run, belongs to the game's start-up (the game controller and the
// main screen use the same one).

#include <cstdint>

#include "shop/skills/LevelModel.h"

class LevelMgr {
public:
    static constexpr const char* TablePath = "Data/GameData/Level";

    /// The instance that the start-up loads and everyone reads.
    static LevelMgr& Shared();

    /// Loads and deciphers the level table; a table that does not read leaves the old one and logs.
    void InitLevelConfig();
    /// Sets `Global.userData.level` from the experience total and returns the fraction of the current
    /// level reached (above 1 on the last row).
    float GetExp();
    /// The same over a given total, without reading the balances.
    float GetExp(std::int64_t experience);

    LevelModel levelModel;
};
