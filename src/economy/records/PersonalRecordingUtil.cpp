/*
 * A show goes through GetServerData, which either starts GetData or redraws the held records.
 * GetData draws once its wait is over, and an answer also triggers a redraw through the callback
 * set in the constructor, so early and late answers both reach the screen. ShowData fits the row
 * pool to the records, sums the amounts and reports the total.
 */
#include "economy/records/PersonalRecordingUtil.h"

#include <fmt/format.h>

#include "economy/records/Recorditem.h"
#include "engine/scene/Node.h"
#include "framework/DebugExtend.h"
#include "framework/LoadManager.h"
#include "framework/Log.h"
#include "framework/TimeUtil.h"
#include "ui/UIManager.h"

PersonalRecordingUtil::PersonalRecordingUtil() : time1(TimeUtil::Now()) {
    // An answer that comes after the screen's wait is drawn when it comes.
    recordDataMgr.SetOnAnswer([this] {
        // Taken over even while the screen is hidden, so that the next show without a fetch draws
        // the newest list.
        records = recordDataMgr.BackData();
        if (!shown) return;
        if (m_Loading) m_Loading->SetActive(false);
        ShowData();
    });
}

void PersonalRecordingUtil::InitPersonalRecording(const PersonTXDataNode& nodes) {
    m_Loading = nodes.Loading;
    m_NoData = nodes.NoData;
    m_HasData = nodes.HasData;
    m_Content = nodes.Content;
    m_Item = nodes.Item;
}

void PersonalRecordingUtil::InitCustomUpdateUIFun(std::function<void(float)> customUpdateUIFun) {
    m_CustomUpdateUIFun = std::move(customUpdateUIFun);
}

void PersonalRecordingUtil::GetServerData() {
    const auto now = TimeUtil::Now();
    const double elapsed = std::chrono::duration<double>(now - time1).count();
    DebugExtend::LogI(fmt::format("{} Min", static_cast<int>(elapsed / 60)), "PersonalRecordingUtil");
    // time1 starts at construction, so without isFirst a first show 5 seconds later would count as
    // recent and redraw an empty list.
    if (isFirst || elapsed >= refetchSeconds) {
        time1 = now;
        engine::Forget(GetData());
    } else {
        ShowData();
    }
    isFirst = false;
}

engine::Task<> PersonalRecordingUtil::GetData() {
    if (m_Loading) m_Loading->SetActive(true);
    co_await recordDataMgr.GetHttpData();
    if (m_Loading) m_Loading->SetActive(false);
    records = recordDataMgr.BackData();
    // Draws whatever is held after the wait; if the answer is slower, this is the previous list,
    // and the callback redraws later.
    ShowData();
}

void PersonalRecordingUtil::CreatObj() {
    // Rows are reused and only added: with 3 rows and 5 records, 2 are built. A template that
    // fails ends the loop, and the next redraw tries again.
    while (Recorditems.size() < records.size() && m_Content) {
        engine::Node* row = LoadManager::Inst()->LoadTemplateAndInstantiate(m_Item, *m_Content);
        if (!row) {
            Log::E(fmt::format("the record row template {} could not be built", m_Item));
            return;
        }
        row->SetScale({1, 1});
        row->SetPosition({0, 0});
        Recorditem& item = row->GetOrAddComponent<Recorditem>();
        item.InitComponent();
        Recorditems.emplace_back(&item);
    }
}

void PersonalRecordingUtil::ShowData() {
    CreatObj();
    money = 0;  // summed afresh at every redraw
    for (std::size_t i = 0; i < Recorditems.size(); ++i) {
        Recorditem* item = Recorditems[i].Get();
        // A row's node may have been destroyed while its reference stayed in the pool.
        if (!item) continue;
        if (i < records.size()) {
            item->SetText(records[i]);
            item->Show();
            money += static_cast<float>(ExtendUtil::ToInt(records[i].amount));
        } else {
            // Surplus rows stay in the pool hidden: with 5 rows and 3 records, rows 3 and 4 are
            // hidden.
            item->Hide();
        }
    }
    if (m_CustomUpdateUIFun) m_CustomUpdateUIFun(money);
    if (m_NoData) m_NoData->SetActive(records.empty());
    if (m_HasData) m_HasData->SetActive(!records.empty());
}

void PersonalRecordingUtil::HideData(const std::string& viewPath) {
    UIManager::Inst()->HideView(viewPath);
    if (Recorditems.empty()) {
        Log::E("未做初始化 ***************** ");
        return;
    }
    for (const auto& each : Recorditems)
        if (Recorditem* item = each.Get()) item->Hide();
}
