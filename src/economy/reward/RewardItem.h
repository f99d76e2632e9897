#pragma once
// One amount on a reward screen: its currency's picture with the number under it. An item takes its
// size when bound and shrinks when it shares the row: full size alone, 0.7 beside one other, 0.4
// among three. The screen keeps its items hidden until it fills them.

#include <stack>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RewardItem : public engine::Component {
public:
    float oneItemSizeF = 1;
    float twoItemSizeF = 0.7f;
    float threeItemSizeF = 0.4f;

    glm::vec2 oneItemSizeV() const { return size * oneItemSizeF; }
    glm::vec2 twoItemSizeV() const { return size * twoItemSizeF; }
    glm::vec2 threeItemSizeV() const { return size * threeItemSizeF; }

    /// Joins the screen's list, takes the picture, the "num" text and the native size, and hides.
    void Init(std::vector<RewardItem*>& list);
    void InitSize();
    virtual void Show();
    /// Hides and takes the native size back.
    virtual void Hide();
    void RefreshData(long long value);
    void SetNum(const std::string& text);
    glm::vec2 GetRect() const;
    glm::vec2 NativeSize() const { return size; }
    void SetSize(glm::vec2 value);

private:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> numTex;
    glm::vec2 size{0, 0};  // canvas units, as bound
};

/// Experience, diamonds, red packets and TJHC: items with nothing of their own.
class RewardExpItem : public RewardItem {};
class RewardDiamondItem : public RewardItem {};
class RewardRedItem : public RewardItem {};
class RewardTJHCItme : public RewardItem {};

/// Lays out the items filled for one showing.
class RewardItemMgr {
public:
    void AddItemData(RewardItem& item) { rewardItemsStack.push(&item); }
    /// Gives every pushed item the size for their number, shows them and empties the stack.
    void Show();
    std::size_t Count() const { return rewardItemsStack.size(); }

private:
    std::stack<RewardItem*> rewardItemsStack;
};
