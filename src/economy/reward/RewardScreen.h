#pragma once
// What the two reward screens share: the item sets they fill, the particle burst behind them, the
// currency flight to the counters when they close, and the background's return to its place.

#include <array>
#include <string_view>

#include "economy/reward/RewardItem.h"
#include "economy/reward/RewardViewUtil.h"
#include "engine/core/Object.h"
#include "engine/task/Task.h"

namespace engine {
class Node;
class ParticleGraphic;
}  // namespace engine

/// One set of the three amount items: experience, diamonds, red packets.
struct RewardItemSet {
    engine::Ref<RewardItem> exp, coin, red;

    /// Binds the items under `parent` at "<name><suffix>" ("expItem(1)" for the suffix "(1)").
    void Bind(engine::Node& parent, std::string_view suffix, std::vector<RewardItem*>& list);
};

namespace RewardScreen {

/// Fills the set with the reward's non-zero experience, red packets and diamonds, then lays them out.
void FillItems(const RewardViewUtil::RewardData& data, RewardItemSet& set, RewardItemMgr& mgr);
/// One amount: its number into the item and the item onto the layout stack, unless it is 0.
void AddItem(RewardItem* item, long long value, RewardItemMgr& mgr);
/// The currency flight of the reward's experience, diamonds, red packets and (with the treasure bowl
/// shown) piggy-bank amount: from the default row, or singly from the reward's start position.
void Collect(const RewardViewUtil::RewardData& data);
void HideItems(const std::vector<RewardItem*>& items);
void PlayFx(engine::ParticleGraphic* fx);
void StopFx(engine::ParticleGraphic* fx);
/// Waits the view's hide animation on the wall clock, then puts the background back in its place.
engine::Task<> ResetBackground(engine::Ref<engine::Node> bg, float seconds);

}  // namespace RewardScreen
