#pragma once
// What the withdrawal page answer says about today: how often each tier has been withdrawn and which
// tiers are under review. Replaced by each page answer; owns the tier list and its layout.

#include <memory>
#include <string>
#include <vector>

#include "economy/withdrawal/TIXianItemMgr.h"
#include "model/WithdrawalRecords.h"

class TixianManager {
public:
    TixianManager();

    TIXianItemMgr& ItemMgr() { return *m_tIXianItemMgr; }
    const TIXianItemMgr& ItemMgr() const { return *m_tIXianItemMgr; }

    /// Withdrawals of the tier today; 0 without a page answer or an entry for it.
    int GetOlreadyTXData(const std::string& id) const;
    /// Whether the tier is under review.
    bool CheckShenHeID(const std::string& id) const;
    void SetOlreadyTXData(std::vector<TX_OlreadyTXData> data) { OlreadyTXData = std::move(data); }
    void SetShenHETXData(std::vector<ServerValue> ids) { m_Checkingid = std::move(ids); }
    /// Fetches the tier configuration again.
    void InitSerConfigData();

private:
    std::unique_ptr<TIXianItemMgr> m_tIXianItemMgr;
    std::optional<std::vector<TX_OlreadyTXData>> OlreadyTXData;
    std::optional<std::vector<ServerValue>> m_Checkingid;
};
