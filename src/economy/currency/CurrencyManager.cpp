/*
 * Reads and changes the player's balances, which live in the global user sheet and, offline, for
 * some currencies also in the saved local data. ChangeCurr is the full path: HasAdd tests and
 * stores the change, then the refresh message and the caller's action follow, or AddFail reports a
 * failure. TJHC is kept as a floating amount, while the other currencies are 64-bit whole numbers.
 * That is why TJHC has its own branch in Get, Set and HasAdd.
 */
#include "economy/currency/CurrencyManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "model/AppEnums.h"
#include "model/MessageIds.h"
#include "persistence/DataManager.h"
#include "ui/UIManager.h"

namespace {

bool Offline() {
    return Global::DevolopType == static_cast<int>(DevelopType::NoNet);
}

// Returns a pointer into the global sheet, so a write through it changes the balance directly. A
// value outside the enum gives null, which callers have to test.
ServerValue* Field(CurrType type) {
    UserInfoSheet& user = Global::userData.sUserData;
    switch (type) {
        case CurrType::Exp: return &user.Exp;
        case CurrType::Dia: return &user.Diamond;
        case CurrType::Red: return &user.Red;
        case CurrType::TJHC: return &user.TJHC;
        case CurrType::PoxRed: return &user.PotRed;
        case CurrType::TxPoxRed: return &user.TxPotRed;
    }
    return nullptr;
}

/// Truncates toward zero into the 64-bit range (a value beyond it sticks at the end).
std::int64_t Truncate(double value) {
    // NaN passes through a clamp unchanged, and converting it to an integer is undefined, so it is
    // caught first.
    if (std::isnan(value)) return 0;
    // Slightly below 2^63, about 9.223e18, so the conversion to 64 bits stays in range at both
    // ends.
    constexpr double limit = 9.2e18;
    return static_cast<std::int64_t>(std::trunc(std::clamp(value, -limit, limit)));
}

/// balance + num truncated toward zero, exact for any 64-bit balance: the whole part of the change is
/// added as an integer and only its fraction can move the sum by one. `below` tells whether the exact
/// sum is negative.
std::int64_t AddExact(std::int64_t balance, double num, bool& below) {
    const std::int64_t whole = Truncate(num);
    const double fraction = std::isnan(num) ? 0.0 : num - std::trunc(num);
    const std::int64_t sum = balance + whole;
    // A sum of 0 with a negative fraction is still below zero: 2 and -2.5 give 0 here, though the
    // exact sum is -0.5.
    below = sum < 0 || (sum == 0 && fraction < 0);
    // Corrects the sum where the fraction pulls it toward zero. For 5 and -2.5 the whole part
    // gives 3, the exact sum is 2.5, and the result is 2. In the same way -3 and 0.5 give -2.
    if (sum > 0 && fraction < 0) return sum - 1;
    if (sum < 0 && fraction > 0) return sum + 1;
    return sum;
}

/// The offline mirrors keep 32-bit numbers.
int Mirror(std::int64_t value) {
    // Clamps instead of casting directly, so a large balance sticks at the 32-bit limit and cannot
    // wrap to a negative one.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

double CurrencyManager::Get(CurrType type) const {
    if (type == CurrType::TJHC) {
        if (Offline()) return SimSaveData::TJHC();
        return ExtendUtil::ToFloat(Global::userData.sUserData.TJHC);
    }
    // A double holds whole numbers exactly only up to 2^53, so larger balances should be read
    // through Whole.
    return static_cast<double>(Whole(type));
}

std::int64_t CurrencyManager::Whole(CurrType type) const {
    if (type == CurrType::TJHC) return Truncate(Get(type));
    const ServerValue* field = Field(type);
    return field ? ExtendUtil::ToLong(*field) : 0;
}

void CurrencyManager::Set(CurrType type, double value) {
    ServerValue* field = Field(type);
    if (!field) return;
    if (type == CurrType::TJHC) {
        const auto fen = static_cast<float>(value);
        // Offline, Get reads TJHC from the saved data and not from the sheet, so both have to be
        // written together.
        if (Offline()) SimSaveData::SetTJHC(fen);
        *field = ServerValue(fen);
        return;
    }
    SetWhole(type, Truncate(value));
}

void CurrencyManager::SetWhole(CurrType type, std::int64_t whole) {
    ServerValue* field = Field(type);
    // TJHC is turned away because a whole number would lose its fraction; Set handles it.
    if (!field || type == CurrType::TJHC) return;
    if (Offline()) {
        // Only these three have an offline mirror here. The sheet below still receives the full
        // 64-bit value, even where the mirror was clamped.
        if (type == CurrType::Red) SimSaveData::SetRed(Mirror(whole));
        if (type == CurrType::Dia) SimSaveData::SetDiamond(Mirror(whole));
        if (type == CurrType::Exp) SimSaveData::SetExp(Mirror(whole));
    }
    *field = ServerValue(whole);
}

bool CurrencyManager::HasAdd(CurrType type, double num) {
    switch (type) {
        case CurrType::Exp:
        case CurrType::Dia:
        case CurrType::Red:
        case CurrType::TxPoxRed: {
            // The test and the sum take the change whole, fraction included; the stored sum is truncated.
            bool below = false;
            const std::int64_t result = AddExact(Whole(type), num, below);
            // Leaves before anything is stored, so a refused spend keeps the old balance. A change
            // that ends at exactly 0 is accepted.
            if (below) return false;
            SetWhole(type, result);
            return true;
        }
        case CurrType::TJHC: {
            const double balance = Get(type);
            if (num < -balance) return false;
            double result = balance + num;
            // The cap applies only from a full unit above it, so a fraction over the cap is kept:
            // tjhcCap + 0.5 stays, and tjhcCap + 1 falls back to tjhcCap.
            if (result >= tjhcCap + 1) result = tjhcCap;
            Set(type, result);
            return true;
        }
        case CurrType::PoxRed: {
            bool below = false;
            SetWhole(type, AddExact(Whole(type), num, below));
            return false;
        }
    }
    return false;
}

void CurrencyManager::AddFail(CurrType type) {
    const char* name = nullptr;
    switch (type) {
        case CurrType::Exp: name = "经验"; break;
        case CurrType::Dia: name = "钻石"; break;
        case CurrType::Red: name = "红包"; break;
        // The remaining currencies fail without a tip.
        default: return;
    }
    UIManager::Inst()->ShowTip("{0}数据同步失败", TipMsg::ShowTime, name);
}

// `num` is a signed change, negative for spending. The balance is already stored when the refresh
// message goes out and `action` runs, so both see the new value; after a failure neither happens.
void CurrencyManager::ChangeCurr(CurrType type, double num, bool refreshData,
                                 const std::function<void()>& action) {
    if (!HasAdd(type, num)) {
        AddFail(type);
        return;
    }
    if (refreshData) RefreshData();
    if (action) action();
}

void CurrencyManager::RefreshData() {
    // Carries no values, so whoever listens has to read the balances again.
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFREUSERDATA, {});
}
