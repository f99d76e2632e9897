/*
 * Holds a snapshot of the two balances for the screen and runs the take. The snapshot changes only
 * through ShowRed, so the screen's callback has to run after it.
 */
#include "economy/piggybank/PiggyBankUtil.h"

#include <vector>

#include "economy/currency/CurrencyManager.h"
#include "economy/piggybank/PiggyBankMgr.h"
#include "ui/UIAniTools.h"
#include "ui/UIManager.h"

void PiggyBankUtil::ShowRed() {
    const CurrencyManager& currency = *CurrencyManager::Inst();
    todayRed =
        static_cast<int>(currency.Get(CurrType::PoxRed)) + static_cast<int>(currency.Get(CurrType::TxPoxRed));
    lastdayRed = static_cast<int>(currency.Get(CurrType::TxPoxRed));
}

void PiggyBankUtil::ShowPiggyBank(std::function<void()> updateUICallBack) {
    m_ShowCallBack = std::move(updateUICallBack);
    ShowRed();
}

void PiggyBankUtil::GetPoxRed(const std::string& viewPath, glm::vec2 position) {
    const std::vector<AniPra> flight{AniPra{CollectType::Red, lastdayRed}};
    // Kept, like the flight above, from before the request: ShowRed below rereads the balances and
    // may change lastdayRed, yet the animation and the closing must go by the amount on show when
    // the button was pressed.
    const int moving = lastdayRed;
    PiggyBankMgr::Inst()->GetRed();
    ShowRed();
    if (m_ShowCallBack) m_ShowCallBack();
    if (moving > 0) {
        UIAniTools::Inst()->PlayUIAnimation(flight, position);
        UIManager::Inst()->HideView(viewPath);
    }
}
