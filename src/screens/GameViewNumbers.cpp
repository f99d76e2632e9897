#include "screens/GameViewNumbers.h"

#include <cstdint>

#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"

namespace GameViewNumbers {
namespace {

std::int64_t Balance(CurrType type) {
    const UserInfoSheet& user = Global::userData.sUserData;
    switch (type) {
        case CurrType::Exp: return ExtendUtil::ToLong(user.Exp);
        case CurrType::Dia: return ExtendUtil::ToLong(user.Diamond);
        case CurrType::Red: return ExtendUtil::ToLong(user.Red);
        case CurrType::TJHC: return ExtendUtil::ToLong(user.TJHC);
        case CurrType::PoxRed: return ExtendUtil::ToLong(user.PotRed);
        case CurrType::TxPoxRed: return ExtendUtil::ToLong(user.TxPotRed);
    }
    return 0;
}

}  // namespace

std::string Text(CurrType type) {
    return std::to_string(Balance(type));
}

std::string PiggyBankText() {
    return std::to_string(Balance(CurrType::PoxRed) + Balance(CurrType::TxPoxRed));
}

void InitCurrencies() {
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFREUSERDATA);
}

}  // namespace GameViewNumbers
