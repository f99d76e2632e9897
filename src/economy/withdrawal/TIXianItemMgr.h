#pragma once
// The withdrawal tiers in display order and their layout: rows of three tier buttons, made on demand
// and kept; a layout first hides every row and button, then shows what the tiers need.

#include <string>
#include <vector>

#include "economy/withdrawal/CollectMoneyData.h"
#include "engine/core/Object.h"
#include "model/WithdrawalRecords.h"

namespace engine {
class Node;
}
struct HttpCallBackArgs;
class TiXianItems;
class TiXianBtnItem;
class TixianManager;

class TIXianItemMgr {
public:
    static constexpr int perRow = 3;

    int totalCount = 0;
    int m_LineCount = 0;
    int m_OverItemCount = 0;

    /// Fetches the tier configuration (offline: the simulation table).
    void GetServerData();
    /// The configuration answer; none reads the simulation table.
    void InitConfig(HttpCallBackArgs* args);
    void InitData();
    void DoRefresh();
    /// The tier at a display index; null outside 0 .. totalCount - 1.
    const CollectMoneyData* GetItemData(int index) const;
    void InitItems(engine::Node* items, engine::Node* item);
    void InitTXBtnItem(TixianManager& manager, engine::Node& parent);
    void RefreshItemsData(TixianManager& manager, const TXConfigSheet& sheet);
    void HideAll();
    /// The first button of the first row (for the guide); null before a layout.
    TiXianBtnItem* GetTrans() const;

    const std::vector<engine::Ref<TiXianItems>>& Rows() const { return m_TiXianItems; }
    bool HasConfig() const { return hasConfig; }

private:
    TiXianItems* TakeRow();

    std::vector<CollectMoneyData> collectMoneyDatas;
    std::vector<engine::Ref<TiXianItems>> m_TiXianItems;
    TXConfigSheet tXConfigSheet;
    bool hasConfig = false;
    engine::Ref<engine::Node> m_Items;
    engine::Ref<engine::Node> m_Item;
    engine::Ref<engine::Node> m_ItemsParent;
};
