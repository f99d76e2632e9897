#pragma once
// The controller of the withdrawal records screen: fetches the player's withdrawals at the first
// show and again at a show a minute or more after the last fetch (other shows redraw what is held),
// lists them with their total, and shows exactly one of "no records" and the list.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "economy/records/RecordDataMgr.h"
#include "engine/core/Object.h"
#include "engine/task/Task.h"

namespace engine {
class Node;
}
class Recorditem;

/// The screen's nodes, handed to the controller.
struct PersonTXDataNode {
    engine::Node* Loading = nullptr;
    engine::Node* NoData = nullptr;
    engine::Node* HasData = nullptr;
    engine::Node* Content = nullptr;
    std::string Item;  // the row template's path
};

class PersonalRecordingUtil {
public:
    static constexpr double refetchSeconds = 60;

    PersonalRecordingUtil();
    void InitPersonalRecording(const PersonTXDataNode& nodes);
    /// Told the total (in fen) at each redraw.
    void InitCustomUpdateUIFun(std::function<void(float)> customUpdateUIFun);
    /// The show: a fetch when due, else a redraw.
    void GetServerData();
    engine::Task<> GetData();
    void ShowData();
    void CreatObj();
    /// Closes the screen and hides every row.
    void HideData(const std::string& viewPath);

    const std::vector<PersonalTiXianData>& Records() const { return records; }
    float Money() const { return money; }
    std::size_t RowCount() const { return Recorditems.size(); }
    /// Whether the screen is shown, so that a late answer is drawn (set by the screen).
    void SetShown(bool shown) { this->shown = shown; }

private:
    std::vector<PersonalTiXianData> records;
    std::vector<engine::Ref<Recorditem>> Recorditems;
    std::function<void(float)> m_CustomUpdateUIFun;
    engine::Ref<engine::Node> m_Loading, m_NoData, m_HasData, m_Content;
    std::string m_Item;
    std::chrono::system_clock::time_point time1;
    bool isFirst = true;
    bool shown = false;
    float money = 0;
    RecordDataMgr recordDataMgr;
};
