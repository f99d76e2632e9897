/*
 * Carries a reward from its record to the item row and, on closing, to the flight towards the
 * counters. A screen binds its item sets once, fills one per showing, and on hiding collects,
 * hides the items and lets the background return after its animation. Nothing is kept here between
 * calls; the items, layout manager and reward belong to the calling screen.
 */
#include "economy/reward/RewardScreen.h"

#include <string>
#include <vector>

#include "engine/anim/ParticleGraphic.h"
#include "engine/scene/Node.h"
#include "framework/DelayUtil.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "ui/UIAniTools.h"

void RewardItemSet::Bind(engine::Node& parent, std::string_view suffix, std::vector<RewardItem*>& list) {
    const auto bind = [&](engine::Ref<RewardItem>& item, std::string_view name) {
        const std::string path = std::string(name) + std::string(suffix);
        engine::Node* node = parent.Find(path);
        item = node ? node->GetComponent<RewardItem>() : nullptr;
        // A missing item is logged and its reference left null, which AddItem later skips, so the
        // other amounts still show.
        if (item)
            item->Init(list);
        else
            Log::E("reward screen: no item {}", path);
    };
    bind(exp, "expItem");
    bind(coin, "coinItem");
    bind(red, "redItem");
}

namespace RewardScreen {

void AddItem(RewardItem* item, long long value, RewardItemMgr& mgr) {
    Log::I("RewardNum {}", value);
    // Only exact zero is left out, so a negative amount would be shown. Skipped items never reach
    // the stack and don't count towards the row's scale: 5 experience and 0 diamonds gives one
    // full-size item.
    if (!item || value == 0) return;
    item->RefreshData(value);
    Log::I("RewardNumbbb {}", value);
    mgr.AddItemData(*item);
}

void FillItems(const RewardViewUtil::RewardData& data, RewardItemSet& set, RewardItemMgr& mgr) {
    AddItem(set.exp.Get(), data.exp, mgr);
    AddItem(set.red.Get(), data.Red, mgr);
    AddItem(set.coin.Get(), data.Diamond, mgr);
    mgr.Show();
}

void Collect(const RewardViewUtil::RewardData& data) {
    std::vector<AniPra> flights;
    UIAniTools::ShowReward(flights, data.exp, CollectType::Exp);
    UIAniTools::ShowReward(flights, data.Diamond, CollectType::Diamond);
    UIAniTools::ShowReward(flights, data.Red, CollectType::Red);
    if (ExtendUtil::ToInt(Global::userData.sUserData.checkJbpTjhcShowUser) == 1)
        UIAniTools::ShowReward(flights, data.PotRed, CollectType::PotRed);
    const glm::vec2 start{data.Dia_Exp_StartPos.x, data.Dia_Exp_StartPos.y};
    // A start position of exactly zero selects the default row. Depth counts in this test although
    // only x and y are passed on.
    const bool single = data.Dia_Exp_StartPos != glm::vec3(0.0f);
    UIAniTools::Inst()->PlayUIAnimation(flights, start, single);
}

void HideItems(const std::vector<RewardItem*>& items) {
    for (RewardItem* item : items) item->Hide();
}

void PlayFx(engine::ParticleGraphic* fx) {
    if (!fx) return;
    // Clearing first drops particles left from an earlier burst, so the replay starts from
    // nothing.
    fx->Clear();
    fx->Play();
}

void StopFx(engine::ParticleGraphic* fx) {
    if (fx) fx->Stop();
}

engine::Task<> ResetBackground(engine::Ref<engine::Node> bg, float seconds) {
    co_await DelayUtil::WaitForTaskDailyTime(seconds);
    // The reference is tested after the wait, because the node may have gone in the meantime.
    if (bg) bg->SetPosition({0, 81});
}

}  // namespace RewardScreen
