#pragma once
// Starts the currency-fly animation of a reward: one flight of icons per currency, from the reward to
// that currency's counter on the main screen, all in one fly node laid over the base screens. However
// many flights a call holds, 2.8 s after it (the three phases of a flight) the main screen is told to
// refresh its numbers (EVENT_GAME_REFREUSERDATA) and the collect sound plays. The main screen hands
// over its counters once it exists.
//
//     std::vector<AniPra> rewards;
//     UIAniTools::ShowReward(rewards, redGained, CollectType::Red);
//     UIAniTools::Inst()->PlayUIAnimation(rewards, button.WorldPosition());

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/MessageManager.h"
#include "framework/Singletons.h"
#include "ui/UICurrencyCollect.h"

class UIAniTools : public NormalSingleton<UIAniTools> {
public:
    static constexpr std::string_view flyTemplate = "UI/Fly/UICurrencyCollect";

    /// Adds a flight of 2 icons of `collectType` when `rewardNum` is not 0.
    static void ShowReward(std::vector<AniPra>& aniPras, long long rewardNum, CollectType collectType);
    /// 2 icons for an amount up to 10, 4 up to 50, 8 up to 150, else 12.
    static int IconCount(int valueCount);

    /// One flight per entry, in order; a Count entry is logged and ends the list there. `isSingle`
    /// puts each flight at `startPos` (a point of the shop's camera) instead of a centred row.
    void PlayUIAnimation(const std::vector<AniPra>& aniPras, glm::vec2 startPos, bool isSingle = false);
    /// The counters in the order red, diamond, experience, chip, TJHC, pot red.
    void SetR_D_E_Position(const std::vector<engine::Node*>& trans);
    /// Stops moving the row for each flight that starts.
    void RemoveListener();
    /// The world point of a type's counter: zero when it was never set, 99999 on both axes for a type
    /// that is not a currency.
    glm::vec2 CounterPosition(CollectType type) const;

    void SetMaxCount(int maxCount) { this->maxCount = maxCount; }
    UIAnimationParams SetAniParams(CollectType type, glm::vec2 startPos) const;
    float GetCollectTime() const { return 1; }

    /// The newest fly node, while it lives.
    engine::Node* FlyNode() const { return flyNode.Get(); }
    bool m_IsSingle = false;
    engine::Rect rect;  // of the newest fly node

private:
    friend class NormalSingleton<UIAniTools>;
    UIAniTools() = default;

    engine::Node* SpawnFlyNode(glm::vec2 startPos);
    void ChangePosFly(const MsgArgs& args);

    std::array<engine::Ref<engine::Node>, 6> counters;  // by CollectType
    engine::Ref<engine::Node> flyNode;
    int maxCount = 0;
    bool listening = false;
};
