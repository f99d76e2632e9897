/*
 * Shows a list of lines in a scroll view and places it by its height. DORefreshMsg finds the
 * widgets and creates the item manager on the first non-empty list, then hands the lines over.
 * Placement waits for layout in a separate task, and LateUpdate keeps the scrollbar handle in step
 * with the scroll position.
 */
#include "ui/HyperLinkView.h"

#include <algorithm>

#include "engine/task/Waits.h"
#include "engine/ui/ContentSizeFitter.h"
#include "framework/DebugExtend.h"

ENGINE_COMPONENT(HyperLinkView);

bool HyperLinkView::FindWidgets() {
    engine::Node& node = GetNode();
    engine::Node* scroll = node.Find("ScrollView");
    m_RectContent = node.Find("ScrollView/Viewport/Content");
    m_Node = node.Find("ScrollView/Viewport/Content/Item");
    m_Scrollbar = node.Find("ScrollView/Scrollbar");
    m_Handle = node.Find("ScrollView/Scrollbar/Handle");
    // The scrollbar and its handle are optional; code that uses them checks for null.
    if (!scroll || !m_RectContent || !m_Node) {
        Log::E(fmt::format("the line list {} lacks its scroll view, content or item template", node.Path()));
        return false;
    }
    m_ScrollRect = &scroll->GetOrAddComponent<engine::ScrollRect>();
    if (!m_ScrollRect->Content()) m_ScrollRect->SetContent(m_RectContent.Get());
    // The template sits inside the content, so it would show as a line of its own if left active.
    m_Node->SetActive(false);
    return true;
}

void HyperLinkView::DORefreshMsg(const std::vector<HyperLinkData>& hyperLinkDatas) {
    if (hyperLinkDatas.empty()) {
        // Nothing of an earlier pop-up may stay on show under this one.
        if (m_HyperLinkViewMgr) m_HyperLinkViewMgr->RefreshItem({});
        ShowVertical(false);
        return;
    }
    // HideView may have switched the node off after an earlier list.
    if (!GetNode().ActiveSelf()) GetNode().SetActive(true);
    if (!m_Init) {
        // On failure m_Init stays false, so the next list searches again.
        if (!FindWidgets()) return;
        m_HyperLinkViewMgr = std::make_unique<HyperLinkViewMgr>(hyperLinkDatas, *m_Node, *m_RectContent);
        m_Init = true;
    }
    // Stops the new list from opening at the old one's scroll offset or drifting on with its
    // momentum.
    m_RectContent->SetPosition({0, 0});
    if (m_ScrollRect) m_ScrollRect->StopMovement();
    // Creating the manager makes no items, so the first list goes through InitListView and later
    // ones reuse its items.
    if (!m_HyperLinkViewMgr->Init()) {
        m_HyperLinkViewMgr->InitListView(hyperLinkDatas);
    } else {
        m_HyperLinkViewMgr->RefreshItem(hyperLinkDatas);
    }
    engine::Forget(AnchorsAfterLayout(), AsOwner());
}

engine::Task<> HyperLinkView::AnchorsAfterLayout() {
    co_await engine::Frames(2);
    SetAnchors();
}

void HyperLinkView::SetAnchors() {
    if (!m_RectContent) return;
    engine::Node& content = *m_RectContent;
    const glm::vec2 size = content.Size();
    DebugExtend::LogI(fmt::format("{} x {}", size.x, size.y), "m_RectContent.sizeDelta:: ");
    // A height of exactly 800 is still centred; 801 scrolls.
    const bool scrolls = size.y > ContentSize_Y;
    ShowVertical(scrolls);
    const glm::vec2 place = scrolls ? glm::vec2(0.5f, 1) : glm::vec2(0.5f, 0.5f);
    content.SetAnchors(place, place);
    content.SetPivot(place);
    // The position is relative to the anchors and pivot, so it is reset after both have changed.
    content.SetPosition({0, 0});
    if (m_ScrollRect) m_ScrollRect->SetDirections(false, scrolls);
}

void HyperLinkView::HideView(bool hideSelf) {
    if (hideSelf) GetNode().SetActive(false);
    if (m_HyperLinkViewMgr) m_HyperLinkViewMgr->CloseView();
}

void HyperLinkView::SetContentSize() {
    if (!m_RectContent || !m_HyperLinkViewMgr) return;
    float height = 0;
    for (HyperLinkItem* item : m_HyperLinkViewMgr->Items()) {
        if (!item->GetNode().ActiveSelf()) continue;
        DebugExtend::LogI(std::to_string(item->GetNode().Size().y), "contentSize: height");
        DebugExtend::LogI(std::to_string(item->TextHeight()), "contentSize: textHeight");
        height += item->TextHeight();
    }
    DebugExtend::LogI(std::to_string(height), "contentSize");
    // An active fitter would overwrite the height set below.
    if (auto* fitter = m_RectContent->GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(false);
    m_RectContent->SetSize({m_RectContent->Size().x, height});
}

void HyperLinkView::ShowVertical(bool isShow) {
    if (m_Scrollbar) m_Scrollbar->SetActive(isShow);
}

bool HyperLinkView::ScrollbarShown() const {
    return m_Scrollbar && m_Scrollbar->ActiveSelf();
}

void HyperLinkView::LateUpdate() {
    // The handle follows the scroll position: its length is the share of the content in view.
    if (!ScrollbarShown() || !m_Handle || !m_ScrollRect || !m_RectContent) return;
    const float track = m_Scrollbar->Size().y;
    const float view = m_ScrollRect->Viewport().Size().y;
    const float content = std::max(m_RectContent->Size().y, 1.0f);
    // With a track of 400, a view of 800 and content of 1600 the handle is 200 long. Content of
    // 16000 would give 20, which is raised to a tenth of the track, 40.
    const float length = std::clamp(track * view / content, track * 0.1f, track);
    const float position = std::clamp(m_ScrollRect->VerticalNormalizedPosition(), 0.0f, 1.0f);
    m_Handle->SetAnchors({0.5f, 0}, {0.5f, 0});
    m_Handle->SetPivot({0.5f, 0});
    m_Handle->SetSize({m_Handle->Size().x, length});
    // The handle is anchored at the bottom, so position 1 lifts it to the top of the track: 400 -
    // 200 = 200 in the example above.
    m_Handle->SetPosition({0, (track - length) * position});
}
