#include "economy/withdrawal/TixianManager.h"

#include <fmt/format.h>

#include "framework/DebugExtend.h"

TixianManager::TixianManager() : m_tIXianItemMgr(std::make_unique<TIXianItemMgr>()) {}

int TixianManager::GetOlreadyTXData(const std::string& id) const {
    if (!OlreadyTXData) return 0;
    const float wanted = ExtendUtil::ToFloat(ServerValue(id));
    for (const TX_OlreadyTXData& entry : *OlreadyTXData) {
        if (ExtendUtil::ToFloat(entry.id) != wanted) continue;
        const int times = ExtendUtil::ToInt(entry.Times);
        DebugExtend::LogI(id, "TixianManager: 提现页面:::::   ");
        DebugExtend::LogI(std::to_string(times), "TixianManager: 提现页面:::::   ");
        return times;
    }
    return 0;
}

bool TixianManager::CheckShenHeID(const std::string& id) const {
    if (!m_Checkingid) return false;
    for (const ServerValue& each : *m_Checkingid) {
        const std::string text = ExtendUtil::ToSelfString(each);
        if (text == id) return !text.empty();
    }
    return false;
}

void TixianManager::InitSerConfigData() {
    m_tIXianItemMgr->GetServerData();
}
