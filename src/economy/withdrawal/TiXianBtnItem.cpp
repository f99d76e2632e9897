/*
 * Runs one tier button from its layout to the server's answer. InitData copies the tier and works
 * out what is left today, SetBtn turns that into caption and state, and a tap goes through
 * CollectFunction and Send to CallBackFun, which books a success and calls SetBtn again. The later
 * steps rely on the id, m_TXCount and amount that InitData sets, so it must run first. amount is
 * kept in red, while the tier's own amount is in fen.
 */
#include "economy/withdrawal/TiXianBtnItem.h"

#include <fmt/format.h>

#include "economy/currency/CurrencyManager.h"
#include "economy/withdrawal/TixianManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/DebugExtend.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "model/AppEnums.h"
#include "platform/AndroidBridge.h"
#include "server/HttpManager.h"
#include "server/SAccount.h"
#include "server/ServerDataParameters.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(TiXianBtnItem);

namespace {

bool Offline() {
    return Global::DevolopType == static_cast<int>(DevelopType::NoNet);
}

void Tip(std::string_view text) {
    UIManager::Inst()->ShowTip(text, 2.5f);
}

}  // namespace

void TiXianBtnItem::Bind() {
    engine::Node& node = GetNode();
    moneyTex = node.FindComponent<engine::Text>("money");
    indexTex = node.FindComponent<engine::Text>("index");
    countTex = node.FindComponent<engine::Text>("Image/count");
    tipImg = node.FindComponent<engine::Image>("Image");
    rewardBtn = node.GetComponent<engine::Button>();
}

void TiXianBtnItem::InitData(TixianManager& manager, int index) {
    m_TIXianMgr = &manager;
    const CollectMoneyData* tier = manager.ItemMgr().GetItemData(index);
    // The return comes before SetActive, so a place without a tier stays hidden.
    if (!tier) return;
    const std::optional<int> allowed = Withdrawal::WholeNumber(tier->txCount);
    const std::optional<int> fen = Withdrawal::WholeNumber(tier->amount);
    if (!allowed || !fen) {
        Log::E(
            fmt::format("withdrawal tier {} has an amount \"{}\" or count \"{}\" that is not a whole "
                        "number; it is not shown",
                        tier->id, tier->amount, tier->txCount));
        return;
    }
    m_CollectMoneyData = *tier;
    id = tier->id;
    // With 3 allowed and 1 already made today, 2 remain.
    m_TXCount = *allowed - manager.GetOlreadyTXData(id);
    // One fen is worth 100 red, so 50 fen cost 5000 red, the equal of 0.5 yuan.
    amount = *fen * 100;
    if (!rewardBtn) Bind();
    if (moneyTex) moneyTex->SetText(ExtendUtil::ToMoney(m_CollectMoneyData.amount, true, 100));
    if (indexTex) indexTex->SetText(std::to_string(index));
    if (countTex) countTex->SetText(fmt::format("{}次", m_TXCount));
    // Layouts reuse buttons, so the tap handler is added once; it reads the members and so follows
    // a new tier.
    if (!HasInit) {
        HasInit = true;
        ExtendUtil::ButtonAction(GetNode(), rewardBtn.Get(), [this] { CollectFunction(); });
    }
    GetNode().SetActive(true);
    url = SAccount::Urls().withDrawal + ServerDataParameters::GetUserID_Normally() +
          "&WithDrawalType=1&WithDrawalID=" + id;
    SetBtn(false);
}

void TiXianBtnItem::SetBtn(bool isNeedShenHe) {
    // The amount is put back first, as an earlier state may have replaced it with a notice.
    if (moneyTex) moneyTex->SetText(ExtendUtil::ToMoney(m_CollectMoneyData.amount, true, 100));
    // Review comes before the count, so a tier under review shows that even when no withdrawals
    // are left.
    if (isNeedShenHe || (m_TIXianMgr && m_TIXianMgr->CheckShenHeID(id))) {
        if (moneyTex) moneyTex->SetText(reviewText);
        if (rewardBtn) rewardBtn->SetInteractable(false);
    } else if (m_TXCount <= 0) {
        if (moneyTex) moneyTex->SetText(usedUpText);
    } else if (rewardBtn) {
        rewardBtn->SetInteractable(true);
    }
}

void TiXianBtnItem::CollectFunction() {
    // A balance equal to the cost is enough.
    if (static_cast<std::int64_t>(CurrencyManager::Inst()->Red()) < amount) {
        Tip(balanceTip);
        return;
    }
    if (m_TXCount > 0) {
        DebugExtend::LogI(fmt::format(" 提现成功：ID   {}  金额： {}", id, m_CollectMoneyData.amount),
                          "TiXianBtnItem");
        Send(true);
        return;
    }
    Tip(fmt::format("当日{}元的提现次数已用完", ExtendUtil::ToMoney(m_CollectMoneyData.amount, false, 100)));
}

void TiXianBtnItem::CollectFunctionGT() {
    Send(false);
}

void TiXianBtnItem::Send(bool disable) {
    if (Offline()) {
        CallBackFun(nullptr);
    } else {
        // The answer can come after this button is destroyed, so both callbacks check the owner
        // before they touch it.
        const engine::Owner life = AsOwner();
        RequestOptions options;
        // A request that fails gives the button back, so the player can try again.
        options.onFail = [this, life](HttpCallBackArgs&) {
            if (life.Alive()) SetBtn(false);
        };
        HttpManager::Inst()->GetServerData<WithDrawal>(
            url,
            [this, life](HttpCallBackArgs& args) {
                if (life.Alive()) CallBackFun(&args);
            },
            false, std::move(options));
    }
    if (disable && rewardBtn) rewardBtn->SetInteractable(false);
}

void TiXianBtnItem::CallBackFun(HttpCallBackArgs* args) {
    if (Offline() || !args) {
        Tip(offlineTip);
        return;
    }
    if (args->HasDataError || args->ErrorJson()) return;
    Log::E("提现回调 ---- " + args->Value);
    const WithDrawal* answer = args->Json2T<WithDrawal>();
    if (!answer) {
        // The outcome of an unreadable answer is unknown, so the button goes to the review state
        // instead of allowing another try.
        SetBtn(true);
        return;
    }
    Tip(ExtendUtil::ToSelfString(answer->msg));
    const bool success = Withdrawal::Succeeded(answer->success);
    if (success) {
        if (ExtendUtil::ToInt(Global::userData.sUserData.checkFloatWindowShow) == 1) {
            // The floating-window permission is the phone's business; its failure does not undo the
            // withdrawal that the server has made.
            try {
                AndroidBridge::RequestPermission();
            } catch (const std::exception& error) {
                Log::E(
                    fmt::format("the floating-window permission could not be asked for: {}", error.what()));
            }
        }
        // This changes the local balance; the next page answer replaces it with the server's.
        CurrencyManager::Inst()->ChangeCurr(CurrType::Red, -amount, true);
        --m_TXCount;
        if (countTex) countTex->SetText(fmt::format("{}次", m_TXCount));
    }
    // The count is already lowered, so a last withdrawal going from 1 to 0 shows the used-up text;
    // without success the review state is shown.
    SetBtn(!success);
}

void TiXianBtnItem::SetAct() {
    // Only amounts above one yuan hide the image: 10000 red keeps it, 10100 hides it, and the
    // count text goes with it as its child.
    if (tipImg && amount / 10000.0 > 1) tipImg->GetNode().SetActive(false);
}
