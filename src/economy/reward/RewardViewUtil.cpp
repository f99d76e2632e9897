/*
 * Passes a reward's amounts to the currency manager and its follow-up to the dispatcher, holding
 * no state of its own.
 */
#include "economy/reward/RewardViewUtil.h"

#include "economy/currency/CurrencyManager.h"
#include "economy/reward/RewardADData.h"
#include "ui/UILayerMgr.h"

std::string& RewardViewUtil::RewardViewPath() {
    // Returned by reference, so assigning to the result changes the path for every later reader.
    return ViewPathInit::RewardViewPath;
}

// Adds on each call, so a reward must pass through once; a second call with 50 diamonds would
// credit 100. Zero amounts are passed along too.
void RewardViewUtil::ChangeData(const RewardData& data) {
    CurrencyManager& currencies = *CurrencyManager::Inst();
    currencies.ChangeCurr(CurrType::Dia, static_cast<double>(data.Diamond), false);
    currencies.ChangeCurr(CurrType::Red, static_cast<double>(data.Red), false);
    currencies.ChangeCurr(CurrType::Exp, static_cast<double>(data.exp), false);
    currencies.ChangeCurr(CurrType::TJHC, data.tjhcNum, false);
    currencies.ChangeCurr(CurrType::TxPoxRed, static_cast<double>(data.TxPotRed), false);
    currencies.ChangeCurr(CurrType::PoxRed, static_cast<double>(data.PotRed), false);
}

void RewardViewUtil::ExtraReward(const RewardData& data) {
    RewardADData::Inst().ExtraReward(data);
}
