/*
 * Guards the move with the locally copied amount, sends the request, and on the answer shifts the
 * same amount between the two local balances. InitData must have run first, since GetRed tests the
 * copy and not the player's record.
 */
#include "economy/piggybank/PiggyBankMgr.h"

#include "economy/currency/CurrencyManager.h"
#include "economy/reward/RewardUtil.h"
#include "framework/Global.h"
#include "server/HttpManager.h"
#include "server/SAccount.h"
#include "server/ServerDataParameters.h"
#include "ui/TipMsg.h"
#include "ui/UIManager.h"

void PiggyBankMgr::InitData() {
    Todayred = ExtendUtil::ToInt(Global::userData.sUserData.PotRed);
    Lastdayred = ExtendUtil::ToInt(Global::userData.sUserData.TxPotRed);
}

void PiggyBankMgr::GetRed() {
    if (Lastdayred <= 0) {
        UIManager::Inst()->ShowTip("红包券数量不足以提现", TipMsg::ShowTime);
        return;
    }
    RewardUtil::SendUserEventType(sEventType::GetTxPotRed, true);
    HttpManager::Inst()->GetServerData<DataBase>(
        SAccount::Urls().moveTxPotRed + ServerDataParameters::GetUserID_Normally(),
        [this](HttpCallBackArgs& args) { MoveRed(args); }, false);
}

void PiggyBankMgr::MoveRed(HttpCallBackArgs&) {
    CurrencyManager* currency = CurrencyManager::Inst();
    currency->ChangeCurr(CurrType::Red, Lastdayred, false);
    currency->ChangeCurr(CurrType::TxPoxRed, -static_cast<double>(Lastdayred), true);
    // Comes last because it overwrites Lastdayred, which both changes above use: with 300 movable,
    // Red gains 300 and TxPoxRed loses 300.
    InitData();
}
