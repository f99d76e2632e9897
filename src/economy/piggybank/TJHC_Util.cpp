/*
 * Turns the balance into a bar fill and a money text, both on showing and on each refresh of the
 * player's data.
 */
#include "economy/piggybank/TJHC_Util.h"

#include <fmt/format.h>

#include "economy/currency/CurrencyManager.h"
#include "economy/reward/RewardUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"

void TJHC_Util::InitTJHC(engine::Image* valueImg, engine::Text* valueTex, engine::Owner owner) {
    m_valueImg = valueImg;
    m_valueTex = valueTex;
    // A later call swaps the widgets but does not register the refresh again.
    if (isInit) return;
    isInit = true;
    GameManager::Inst()->RegisterRefreshUserDataFun(GameManager::RefreshData(
        this, 0, [this](const MsgArgs&) { RefreshData(); }, std::move(owner)));
}

void TJHC_Util::RefreshData() {
    const float yuan = static_cast<float>(CurrencyManager::Inst()->TJHC()) / 100;
    // A balance of 12345 fen is 123.45 yuan and fills about 0.617 of the bar. ChangeValue must
    // follow, as it replaces the fill once the goal is reached.
    if (m_valueImg) m_valueImg->SetFillAmount(yuan / goal);
    ChangeValue(m_valueTex.Get(), yuan);
}

void TJHC_Util::ChangeValue(engine::Text* valueTex, float value) {
    if (value >= goal) {
        if (m_valueImg) m_valueImg->SetFillAmount(0.999f);
        value = 199.9f;
    }
    if (valueTex) valueTex->SetText(fmt::format("{:.2f}元", value));
}

void TJHC_Util::ShowTJHC() {
    RewardUtil::SendUserEventType(sEventType::CheckTJHC, true);
    RefreshData();
}
