#pragma once
// The one record that every reward screen shows: the amounts of a server reward, whatever reply it
// came in, with where its fly animation starts and the treasure-bowl pieces it carries. Applying it
// adds every amount to the local balances; its pieces and TJHC are handed on when its screen closes.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "model/RewardRecords.h"

class RewardViewUtil {
public:
    struct RewardData {
        glm::vec3 Dia_Exp_StartPos{0.0f};  // where the fly animation starts; zero for the default row
        std::int64_t Red = 0;              // ten-thousandths of a yuan
        std::int64_t exp = 0;
        std::int64_t Diamond = 0;
        std::int64_t PotRed = 0;          // today's piggy-bank amount
        std::int64_t TxPotRed = 0;        // movable piggy-bank amount
        float tjhcNum = 0;                // fen
        PresentList<ChipData> PieceData;  // carried empty or not at all lead on differently
        std::vector<UpdatePieceData> UpdatePiece;
        std::string Walkthrough;  // carried along; no screen shows it
    };

    /// The common reward screen's path.
    static std::string& RewardViewPath();

    /// Adds the reward's amounts to the balances, without a redraw (the fly animation asks for it).
    static void ChangeData(const RewardData& data);
    /// The follow-up after a reward screen closes (pieces and TJHC to the piece wheel).
    static void ExtraReward(const RewardData& data);
};
