#pragma once
// A text copy of one withdrawal tier, as the tier buttons read it, and the strict number reads that
// decide whether a tier can be shown at all.

#include <optional>
#include <string>
#include <string_view>

#include "model/WithdrawalRecords.h"

struct CollectMoneyData {
    std::string id;
    std::string amount;  // fen
    std::string needCheck;
    std::string videoCountLimit;
    std::string sort;
    std::string levelLimit;
    std::string isTrue;
    std::string txCount;  // withdrawals allowed a day
    std::string txLimit;

    static CollectMoneyData Of(const TXConfigSheetDatas& tier);
};

namespace Withdrawal {

/// A whole number written as a whole number (blanks around it allowed); nothing for anything else.
std::optional<int> WholeNumber(std::string_view text);
/// A withdrawal answer's `success`: "True"/"False" in any letter case or a JSON boolean. Anything
/// else cannot be read and counts as a refusal.
bool Succeeded(const ServerValue& success);

}  // namespace Withdrawal
