/*
 * Keeps the expanded lines and the pool of items, matched by index: item i shows line i.
 * InitListView makes the first items, and RefreshItem refills them, adds what is lacking and hides
 * the surplus. Both go through Fill, which relies on the line and its item already being in place.
 */
#include "ui/HyperLinkViewMgr.h"

#include "engine/scene/Templates.h"
#include "framework/Log.h"

HyperLinkViewMgr::HyperLinkViewMgr(const std::vector<HyperLinkData>& hyperLinkDatas,
                                   engine::Node& itemTemplate, engine::Node& content)
    : m_HyperLinkDatas(Expand(hyperLinkDatas)), m_Template(&itemTemplate), m_RectContent(&content) {
    Log::I("初始化");
}

std::vector<HyperLinkData> HyperLinkViewMgr::Expand(const std::vector<HyperLinkData>& lines) {
    std::vector<HyperLinkData> expanded;
    for (const HyperLinkData& line : lines) {
        // A link without "http" stays one item, even if it holds line feeds.
        if (line.linkType != LinkType::HyperLink || line.msgTex.find("http") == std::string::npos) {
            expanded.push_back(line);
            continue;
        }
        std::string_view rest = line.msgTex;
        for (;;) {
            const std::size_t end = rest.find('\n');
            std::string_view piece = rest.substr(0, end);
            // Handles text with CR LF line ends, where the cut at the line feed leaves the
            // carriage return behind.
            if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
            const LinkType type =
                piece.find("http") != std::string_view::npos ? LinkType::HyperLink : LinkType::Text;
            // Blank lines are kept as empty text items, including the one after a final line feed.
            expanded.push_back({type, std::string(piece), {}});
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
    }
    return expanded;
}

HyperLinkItem* HyperLinkViewMgr::MakeItem() {
    if (!m_Template || !m_RectContent) return nullptr;
    engine::Node& copy = engine::Templates::Clone(*m_Template, *m_RectContent);
    // The copy is made from a hidden template, so it is switched on here.
    copy.SetActive(true);
    auto& item = copy.GetOrAddComponent<HyperLinkItem>();
    item.InitData(m_RectContent->Size().x);
    m_hyperLinkItems.emplace_back(&item);
    return &item;
}

void HyperLinkViewMgr::Fill(int index) {
    HyperLinkItem* item = m_hyperLinkItems[static_cast<std::size_t>(index)].Get();
    if (!item) return;
    item->GetNode().SetActive(true);
    // The width is read again for each filling, because the content may have been resized since
    // the item was made.
    item->InitData(m_RectContent ? m_RectContent->Size().x : 0);
    // Passes the stored line by reference, so the address the item writes into it can be read
    // through GetItemData.
    item->SetItemData(m_HyperLinkDatas[static_cast<std::size_t>(index)], index);
}

// Appends new items from index 0, so it needs an empty pool; later lists must use RefreshItem.
void HyperLinkViewMgr::InitListView(const std::vector<HyperLinkData>& lines) {
    m_Init = true;
    m_HyperLinkDatas = Expand(lines);
    totalCount = static_cast<int>(m_HyperLinkDatas.size());
    for (int i = 0; i < totalCount; ++i) {
        if (!MakeItem()) return;
        Fill(i);
    }
}

void HyperLinkViewMgr::RefreshItem(const std::vector<HyperLinkData>& lines) {
    m_HyperLinkDatas = Expand(lines);
    totalCount = static_cast<int>(m_HyperLinkDatas.size());
    for (int i = 0; i < totalCount; ++i) {
        // With five items in the pool, a list of seven makes items 5 and 6, and a list of three
        // leaves 3 and 4 to be hidden below.
        if (static_cast<std::size_t>(i) >= m_hyperLinkItems.size() && !MakeItem()) return;
        Fill(i);
    }
    // Lines of an earlier, longer list must not show under this one.
    for (std::size_t i = static_cast<std::size_t>(totalCount); i < m_hyperLinkItems.size(); ++i)
        if (HyperLinkItem* item = m_hyperLinkItems[i].Get()) item->GetNode().SetActive(false);
}

const HyperLinkData* HyperLinkViewMgr::GetItemData(int index) const {
    if (index < 0 || index >= totalCount) return nullptr;
    // The pointer lasts only until the next list replaces the lines.
    return &m_HyperLinkDatas[static_cast<std::size_t>(index)];
}

void HyperLinkViewMgr::CloseView() {
    for (const auto& item : m_hyperLinkItems)
        if (item) item->GetNode().SetActive(false);
}

std::vector<HyperLinkItem*> HyperLinkViewMgr::Items() const {
    std::vector<HyperLinkItem*> items;
    for (const auto& item : m_hyperLinkItems)
        if (item) items.push_back(item.Get());
    return items;
}
