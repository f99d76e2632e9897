#pragma once
// The scrolling list of a pop-up's lines, on the node that holds "ScrollView" (a scroll rectangle over
// "ScrollView/Viewport", whose "Content" stacks the items and holds the hidden item template "Item").
// A list shorter than the view sits in its middle; a longer one starts at the top, scrolls, and shows
// the vertical scrollbar "ScrollView/Scrollbar" with its "Handle". It is a view placed inside a
// window and finds its widgets itself on its first list.

#include <memory>
#include <optional>
#include <vector>

#include "engine/task/Task.h"
#include "engine/ui/ScrollRect.h"
#include "ui/HyperLinkData.h"
#include "ui/HyperLinkViewMgr.h"
#include "ui/ViewBase.h"

class HyperLinkView : public ViewBase {
public:
    static constexpr float ContentSize_Y = 800;  // content height above which the list scrolls

    /// Shows a list of lines, reusing the items of earlier lists. An empty list hides every item.
    void DORefreshMsg(const std::vector<HyperLinkData>& hyperLinkDatas);
    /// Hides every item, and the view's node when asked.
    void HideView(bool hideSelf);
    /// Sets the content's height to the sum of the items' heights.
    void SetContentSize();
    /// Shows or hides the vertical scrollbar.
    void ShowVertical(bool isShow);
    /// Places the list: top-aligned and scrollable when taller than ContentSize_Y, else centred. Runs
    /// by itself two frames after a list is shown, once layout has sized the content.
    void SetAnchors();

    HyperLinkViewMgr* Manager() const { return m_HyperLinkViewMgr.get(); }
    engine::Node* ContentNode() const { return m_RectContent.Get(); }
    bool ScrollbarShown() const;

protected:
    void LateUpdate() override;

private:
    bool FindWidgets();
    engine::Task<> AnchorsAfterLayout();

    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::Node> m_RectContent;
    engine::Ref<engine::Node> m_Scrollbar;
    engine::Ref<engine::Node> m_Handle;
    engine::Ref<engine::Node> m_Node;  // the item template
    std::unique_ptr<HyperLinkViewMgr> m_HyperLinkViewMgr;
    bool m_Init = false;
};
