#pragma once
// Makes and refreshes the line items of a pop-up's text list. Lines are expanded first: a link line
// that holds several lines (split at line feeds) becomes one item per line, a link for each piece
// with an address and plain text for the others. Items are copies of a hidden template, made as the
// lists need them and reused by later lists; items beyond the present list are hidden.

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "ui/HyperLinkData.h"
#include "ui/HyperLinkItem.h"

class HyperLinkViewMgr {
public:
    HyperLinkViewMgr(const std::vector<HyperLinkData>& hyperLinkDatas, engine::Node& itemTemplate,
                     engine::Node& content);

    /// The lines as items are made from them.
    static std::vector<HyperLinkData> Expand(const std::vector<HyperLinkData>& lines);

    /// The first build: one item per expanded line.
    void InitListView(const std::vector<HyperLinkData>& lines);
    /// Later lists: fills the items it has, makes the missing ones, hides the rest.
    void RefreshItem(const std::vector<HyperLinkData>& lines);
    /// The expanded line behind an item.
    const HyperLinkData* GetItemData(int index) const;
    /// Hides every item.
    void CloseView();

    bool Init() const { return m_Init; }
    /// The items made so far, in order (some may be hidden).
    std::vector<HyperLinkItem*> Items() const;

private:
    HyperLinkItem* MakeItem();
    void Fill(int index);

    int totalCount = 0;
    std::vector<HyperLinkData> m_HyperLinkDatas;
    std::vector<engine::Ref<HyperLinkItem>> m_hyperLinkItems;
    engine::Ref<engine::Node> m_Template;
    engine::Ref<engine::Node> m_RectContent;
    bool m_Init = false;
};
