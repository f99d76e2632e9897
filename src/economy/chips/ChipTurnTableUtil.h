#pragma once
// The controller of the piece reward screen: on message 115 it lists what was won, the TJHC money
// first and then the pieces of each prize, and when the screen closes it flies them to their counters
// and clears the list.

#include <any>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/MessageManager.h"
#include "model/RewardRecords.h"

class ViewBase;
namespace engine {
class Node;
}

class ChipTurnTableUtil {
public:
    static constexpr float itemWidth = 406;
    static constexpr float panelOneRow = 930;    // canvas units: the panel's height for one row
    static constexpr float panelTwoRows = 1500;  // and for two
    static constexpr float hintGap = 70;         // from the panel's lower edge to the hint's middle

    ~ChipTurnTableUtil();
    /// Remembers the screen and its item template (whose parent holds the items); listens to 115.
    void InitChipTurnTable(ViewBase& viewBase, std::string viewPath, engine::Node* item);
    /// Message 115: the record to list.
    void RewardCallBack(const MsgArgs& args);
    void ShowReward(bool isGuide);
    void ShowChip(bool isGuide);
    /// The screen closes: the flight of the won items, then the items go.
    void ViewHide();
    void ShowCollectAni();
    /// Closes the screen once its show animation is over.
    void CloseView();
    float SetItem_W() const { return itemWidth; }

    int ChipNum() const { return chipNum; }
    float TjhcNum() const { return tjhcNum; }

private:
    engine::Node* AddItem();
    void FitItems();

    std::vector<ChipData> chipItemDatas;
    int chipNum = 0;
    float tjhcNum = 0;  // fen
    engine::Ref<engine::Node> parent, parent_Nor;
    engine::Ref<engine::Component> m_ViewBase;
    ViewBase* view = nullptr;
    engine::Ref<engine::Node> m_Item;
    std::string m_ViewPath;
    bool listening = false;
};
