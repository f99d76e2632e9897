/*
 * Binds an amount item to its picture and number, and sizes the items that share one showing. Init
 * records the native size from which the scales are computed, so it has to run before an item is
 * laid out. Items pushed to the manager stay hidden until its Show sizes them together and empties
 * the stack.
 */
#include "economy/reward/RewardItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_COMPONENT(RewardItem);
ENGINE_COMPONENT(RewardExpItem);
ENGINE_COMPONENT(RewardDiamondItem);
ENGINE_COMPONENT(RewardRedItem);
ENGINE_COMPONENT(RewardTJHCItme);

void RewardItem::Init(std::vector<RewardItem*>& list) {
    list.push_back(this);
    icon = GetNode().GetComponent<engine::Image>();
    numTex = GetNode().FindComponent<engine::Text>("num");
    InitSize();
    Hide();
}

void RewardItem::InitSize() {
    size = GetNode().Size();
}

void RewardItem::Show() {
    GetNode().SetActive(true);
}

void RewardItem::Hide() {
    GetNode().SetActive(false);
    // A zero size means none has been recorded, and the node keeps the one it has.
    if (size != glm::vec2(0)) GetNode().SetSize(size);
}

void RewardItem::RefreshData(long long value) {
    SetNum(std::to_string(value));
}

void RewardItem::SetNum(const std::string& text) {
    if (numTex) numTex->SetText(text);
}

glm::vec2 RewardItem::GetRect() const {
    return GetNode().Size();
}

void RewardItem::SetSize(glm::vec2 value) {
    GetNode().SetSize(value);
}

void RewardItemMgr::Show() {
    // Counted before the pops, which shrink the stack: for items 200 wide, two become 140 each and
    // three become 80.
    const std::size_t n = rewardItemsStack.size();
    while (!rewardItemsStack.empty()) {
        RewardItem& item = *rewardItemsStack.top();
        rewardItemsStack.pop();
        item.SetSize(n == 1 ? item.oneItemSizeV() : n == 2 ? item.twoItemSizeV() : item.threeItemSizeV());
        item.Show();
    }
}
