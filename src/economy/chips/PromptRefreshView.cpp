/*
 * Tells the player which buckets were renewed and runs the record's follow-up when the prompt
 * closes. A record arrives either as view data in Show or inside a message in PReCallBack, which
 * opens the view with it. Fill keeps the record and sets the text that Message builds. Hide later
 * reads the kept record, so the follow-up depends on the last Fill.
 */
#include "economy/chips/PromptRefreshView.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(PromptRefreshView);
BIND_VIEW(PromptRefreshView, "UI/TIP_UI/PromptRefreshView", 0);

std::optional<std::string> PromptRefreshView::StartingPieces(const std::string& bucket) {
    if (bucket == "3day") return "2";
    if (bucket == "7day") return "4";
    if (bucket == "15day") return "8";
    if (bucket == "30day") return "20";
    return std::nullopt;
}

// Both lists grow together, so days[i] and counts[i] belong to the same bucket. For "7day" and
// "30day" they hold 7, 30 and 4, 20, and the two-bucket sentence is used.
std::string PromptRefreshView::Message(const std::vector<std::string>& buckets) {
    std::vector<std::string> days, counts;
    for (const std::string& bucket : buckets) {
        const auto count = StartingPieces(bucket);
        if (!count) continue;  // not a bucket of the table: it cannot be named or counted
        // Cuts the three letters of "day", so "15day" becomes "15". The table lookup above has
        // already dropped other names, so the subtraction cannot go below zero.
        days.push_back(bucket.substr(0, bucket.size() - 3));
        counts.push_back(*count);
    }
    switch (days.size()) {
        case 1:
            return fmt::format(
                "{0}天的奖励已更新，历史奖励碎片自动兑换为{1}个初始碎片奖励。集齐碎片，获得大奖", days[0],
                counts[0]);
        case 2:
            return fmt::format(
                "{0}天、{1}天的奖励已更新，历史奖励碎片自动兑换为{2}、{3}个初始碎片奖励。集齐碎片，获得大奖",
                days[0], days[1], counts[0], counts[1]);
        case 3:
            return fmt::format(
                "{0}天、{1}天、{2}天的奖励已更新，历史奖励碎片自动兑换为{3}、{4}、{5}"
                "个初始碎片奖励。集齐碎片，"
                "获得大奖",
                days[0], days[1], days[2], counts[0], counts[1], counts[2]);
        case 4:
            return "3天、7天、15天、30天的奖励已更新，历史奖励碎片分别自动兑换为2、4、8、20个初始碎片奖励。集"
                   "齐碎片，"
                   "获得大奖";
        // Reached with no known bucket, or with more than four entries when names repeat; Fill
        // takes the empty text as its sign to use the neutral one.
        default: return {};
    }
}

void PromptRefreshView::InitChild() {
    engine::Node& root = GetNode();
    msg = root.FindComponent<engine::Text>("bg/msg");
    // Read before any Fill can overwrite the label, as this is the only copy of the template's
    // text.
    if (msg) neutralText = msg->GetText();
    for (const char* path : {"bg/close", "bg/rightBtn"})
        ExtendUtil::ButtonAction(
            root, path, [] { UIManager::Inst()->HideView(PATH); }, false, true, UIAduio::CloseBtn);
}

void PromptRefreshView::Show(const std::any& data) {
    if (const auto* record = std::any_cast<PRefreshData>(&data)) Fill(*record);
}

void PromptRefreshView::PReCallBack(const MsgArgs& args) {
    if (args.empty()) return;
    if (const auto* record = std::any_cast<PRefreshData>(&args[0]))
        UIManager::Inst()->ShowView(PATH, *record);
}

void PromptRefreshView::Fill(const PRefreshData& data) {
    pRefreshData = data;
    // A record whose buckets are all unknown keeps the template's own general text, never the text
    // of the prompt shown before it.
    const std::string text = Message(data.strs);
    if (msg) msg->SetText(text.empty() ? neutralText : text);
    showTurn = data.showTurn;
}

void PromptRefreshView::Hide(const std::any&) {
    if (showTurn && pRefreshData && pRefreshData->actionP) {
        // A copy is run, because a follow-up that leads to another Fill would replace pRefreshData
        // and destroy the stored function while it is still running.
        const std::function<void()> follow = pRefreshData->actionP;
        showTurn = false;
        follow();
    }
    showTurn = false;
}
