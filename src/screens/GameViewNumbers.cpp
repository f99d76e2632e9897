/*
 * Turns the currency manager's balances into decimal text for the main screen and starts their
 * loading.
 */
#include "screens/GameViewNumbers.h"

#include "economy/currency/CurrencyManager.h"

namespace GameViewNumbers {

std::string Text(CurrType type) {
    return std::to_string(CurrencyManager::Inst()->Whole(type));
}

std::string PiggyBankText() {
    const CurrencyManager& currencies = *CurrencyManager::Inst();
    // Added as numbers first, then formatted once.
    return std::to_string(currencies.PoxRed() + currencies.TxPoxRed());
}

void InitCurrencies() {
    CurrencyManager::Inst()->initData();
}

}  // namespace GameViewNumbers
