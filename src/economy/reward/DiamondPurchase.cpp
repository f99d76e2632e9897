#include "economy/reward/DiamondPurchase.h"

#include "economy/currency/CurrencyManager.h"
#include "economy/reward/RewardUtil.h"
#include "framework/Log.h"
#include "model/EnumNames.h"
#include "server/HttpCallBackArgs.h"
#include "ui/TipMsg.h"
#include "ui/UIManager.h"

namespace {

/// The tip for a purchase that did not go through. A server error code has shown its own message.
void TellRefusal(const HttpCallBackArgs* args) {
    if (args && args->HasError) {
        UIManager::Inst()->ShowTip(TipMsg::Not_Network, TipMsg::ShowTime);
        return;
    }
    if (args && args->HasDataError && !args->DataMsg.empty()) return;
    UIManager::Inst()->ShowTip(TipMsg::NOT_Success, TipMsg::ShowTime, TipMsg::Diamond);
}

}  // namespace

bool DiamondPurchase::Buy(int cost, std::function<void()> deliver, std::function<void()> refused) {
    if (*pending) {
        Log::I("a {0} purchase is under way; the tap is dropped", EnumName(eventType));
        return false;
    }
    *pending = true;
    const std::shared_ptr<bool> state = pending;
    RewardUtil::SendGetRes(
        eventType, AddRewardType::Diamond, cost,
        [state, cost, deliver = std::move(deliver)] {
            *state = false;
            // The server has taken them: the goods are the player's even when the local balance,
            // out of step, cannot pay (ChangeCurr then says so).
            CurrencyManager::Inst()->ChangeCurr(CurrType::Dia, -cost, true);
            if (deliver) deliver();
        },
        {}, OperatorType::Reduce, true,
        [state, event = eventType, cost, refused = std::move(refused)](const HttpCallBackArgs* args) {
            *state = false;
            Log::W("the server did not take {0} diamonds for {1}; nothing is bought", cost, EnumName(event));
            TellRefusal(args);
            if (refused) refused();
        });
    return true;
}
