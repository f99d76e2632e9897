/*
 * Turns the different server answers into one reward record, credits it at once and shows the
 * reward screens one at a time. ShowReward drops empty rewards, while ShowRewardXFC passes its
 * reward on unchecked; both end in Present, which opens the screen or queues the entry.
 * ScreenClosed starts ShowNext, which takes one entry from the queue when no reward screen is in
 * the way. ExtraReward then decides whether pieces lead to the wheel, the refresh prompt or
 * nothing.
 */
#include "economy/reward/RewardADData.h"

#include <fmt/format.h>

#include "economy/currency/CurrencyManager.h"
#include "engine/task/Waits.h"
#include "flow/GameViewTool.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "model/AppEnums.h"
#include "model/EnumNames.h"
#include "persistence/DataSaveUtil.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"

namespace {

using RewardData = RewardViewUtil::RewardData;

// Shared by Map and ShowRewardXFC, so that a video's reward carries the same fields on both ways.
RewardData FromVideo(const RewardVideoCheckBack& back) {
    RewardData data;
    data.Red = ExtendUtil::ToLong(back.Red);
    data.exp = ExtendUtil::ToLong(back.Exp);
    data.Diamond = ExtendUtil::ToLong(back.Diamond);
    data.PotRed = ExtendUtil::ToLong(back.PotRed);
    data.tjhcNum = ExtendUtil::ToFloat(back.TJHC);
    data.PieceData = back.PieceData;
    data.UpdatePiece = back.UpdatePiece;
    data.Walkthrough = ExtendUtil::ToSelfString(back.Walkthrough);
    return data;
}

// The pointer form of any_cast gives null on another type instead of throwing, so a payload that
// does not fit its reward type leaves the record at its defaults.
template <class T>
const T* As(const std::any& data) {
    return std::any_cast<T>(&data);
}

}  // namespace

RewardADData& RewardADData::Inst() {
    static RewardADData dispatcher;
    return dispatcher;
}

RewardData RewardADData::Map(const std::any& data, RewardType rewardType) {
    RewardData reward;
    switch (rewardType) {
        case RewardType::Red:
            if (const auto* red = As<NormalGetRed>(data)) {
                reward.Red = ExtendUtil::ToLong(red->RedMoney);
                reward.exp = ExtendUtil::ToLong(red->Exp);
                reward.tjhcNum = static_cast<float>(ExtendUtil::ToLong(red->TJHC));
                // The start position stays zero, so a packet of 0 with nothing else opens nothing.
            }
            break;
        case RewardType::Diamond:
            if (const auto* grant = As<AddRewardGetDiamond>(data)) {
                // Only the amount of the named kind is taken: a grant of kind Exp with addExp 50
                // gives exp 50 and leaves Diamond alone, whatever addDiamond holds.
                if (grant->addRewardType == AddRewardType::Diamond) reward.Diamond = grant->addDiamond;
                if (grant->addRewardType == AddRewardType::Exp) reward.exp = grant->addExp;
                // Set whatever the amount is. IsEmpty counts a nonzero position as content, so a
                // grant of 0 with a start position still opens the screen.
                reward.Dia_Exp_StartPos = grant->startPos;
            }
            break;
        case RewardType::VideoRewardData:
            if (const auto* back = As<RewardVideoCheckBack>(data)) reward = FromVideo(*back);
            break;
        case RewardType::FreeR_D:
            if (const auto* skip = As<RewardSkipGGuide>(data)) reward.Red = ExtendUtil::ToLong(skip->Red);
            break;
        case RewardType::SignRed:
            if (const auto* sign = As<NormalDoSignBack>(data))
                reward.Red = ExtendUtil::ToLong(sign->RedMoney);
            break;
        case RewardType::First2000:
            if (const auto* first = As<RequestGameGuide2000Back>(data)) {
                reward.Red = ExtendUtil::ToLong(first->Red);
                reward.TxPotRed = ExtendUtil::ToLong(first->TxPotRed);
            }
            break;
        default: break;
    }
    return reward;
}

// Red counts as nothing when zero or negative, the other amounts only at exactly zero. The piece
// lists are not looked at here.
bool RewardADData::IsEmpty(const RewardData& data) {
    return data.TxPotRed == 0 && data.tjhcNum == 0 && data.exp == 0 && data.Diamond == 0 &&
           data.PotRed == 0 && data.Red <= 0 && data.Dia_Exp_StartPos == glm::vec3(0.0f);
}

void RewardADData::ShowReward(const std::any& data, RewardType rewardType) {
    // Cleared first, so that an empty reward leaves None behind and not the kind of the reward
    // before it.
    m_RewardType = RewardType::None;
    RewardData reward = Map(data, rewardType);
    if (IsEmpty(reward)) {
        Log::I("{}Red::{} exp:: {}  Dia::: {}  PotRed:::{} tjhcNum::: {}\n{} pieces", EnumName(rewardType),
               reward.Red, reward.exp, reward.Diamond, reward.PotRed, reward.tjhcNum,
               reward.PieceData.size());
        return;
    }
    m_RewardType = rewardType;
    Present({std::move(reward), false});
}

// Leaves m_RewardType as it was; only ShowReward changes it when presenting.
void RewardADData::ShowRewardXFC(const RewardVideoCheckBack& back) {
    Present({FromVideo(back), true});
}

void RewardADData::Present(Entry entry) {
    // Credited here, once, whether the screen opens now, later or never.
    RewardViewUtil::ChangeData(entry.data);
    last = entry.data;
    // Counts every presented reward, queued ones and those whose screen fails to open included.
    ++(entry.xfc ? presentedXFC : presented);
    if (ScreenInTheWay()) {
        // Waits for every screen in the way, not only for those that report their close.
        waiting.push_back(std::move(entry));
        ScreenClosed();
        return;
    }
    if (!Open(entry)) {
        // The screen cannot open: the balances redraw now, and the pieces go on as after a close.
        CurrencyManager::Inst()->RefreshData();
        if (Global::DevolopType != static_cast<int>(DevelopType::NoNet)) ExtraReward(entry.data);
    }
}

// Tells whether the screen is really up, because the callers must do the follow-up themselves when
// it is not. ShowRewardXFC's outcome is read from the UI manager afterwards, the ordinary screen's
// from the view that ShowView returns.
bool RewardADData::Open(const Entry& entry) {
    UIManager& ui = *UIManager::Inst();
    if (entry.xfc) {
        GameViewTool::Inst()->ShowRewardXFC(entry.data, static_cast<int>(RewardType::VideoRewardData));
        return ui.IsShow(GameViewTool::xfcRewardView);
    }
    const std::string& path = RewardViewUtil::RewardViewPath();
    PathErrorTip::Tip(path);
    return !path.empty() && ui.ShowView(path, entry.data) != nullptr;
}

// Besides the two reward screens this covers the wheel, chip and refresh views, so the next reward
// waits until the piece follow-up of the previous one is over.
bool RewardADData::ScreenInTheWay() {
    const UIManager& ui = *UIManager::Inst();
    const std::string& path = RewardViewUtil::RewardViewPath();
    return (!path.empty() && ui.IsShow(path)) || ui.IsShow(GameViewTool::xfcRewardView) ||
           ui.IsShow(GameViewTool::turnTableRewardView) || ui.IsShow(GameViewTool::chipRewardView) ||
           ui.IsShow(GameViewTool::promptRefreshView);
}

void RewardADData::ScreenClosed() {
    // One ShowNext at a time: three rewards queued behind an open screen start a single wait, and
    // later calls return here.
    if (waiting.empty() || nextScheduled) return;
    nextScheduled = true;
    engine::Forget(ShowNext());
}

engine::Task<> RewardADData::ShowNext() {
    // After the closing screen's own hide has run; the piece wheel it may open goes first.
    co_await engine::NextFrame();
    std::function<bool()> clear = [] { return !ScreenInTheWay(); };
    co_await engine::Until(clear);
    // Cleared before opening, otherwise the ScreenClosed call below would return at once and the
    // remaining entries would stay queued.
    nextScheduled = false;
    // Reset may have emptied the queue during the wait.
    if (waiting.empty()) co_return;
    Entry entry = std::move(waiting.front());
    waiting.pop_front();
    // Only one entry is taken per run. When its screen opens, the rest wait for a later
    // ScreenClosed call.
    if (!Open(entry)) {
        // As in Present: the balances redraw, the pieces go on, and the rest follow.
        CurrencyManager::Inst()->RefreshData();
        if (Global::DevolopType != static_cast<int>(DevelopType::NoNet)) ExtraReward(entry.data);
        ScreenClosed();
    }
}

// Dropping the queue takes back no reward, since Present credited each entry before queuing it.
void RewardADData::Reset() {
    waiting.clear();
    nextScheduled = false;
    presented = presentedXFC = 0;
    m_RewardType = RewardType::None;
    last = {};
}

// --- follow-up after a close --------------------------------------------------------------------------

int RewardADData::CheckUpdatePieceANDPieceData(const RewardData& reward,
                                               std::vector<std::string>& categories) {
    // Both lists are needed: pieces without any update entry count as 0 and add no category.
    if (!reward.PieceData.Carried() || reward.UpdatePiece.empty()) return 0;
    int count = 0;
    for (const ChipData& piece : reward.PieceData)
        if (!piece.id.IsNull() || !piece.category.IsNull()) ++count;  // an entry that says something
    // Updates flagged 1, 0 and 1 add the first and third category.
    for (const UpdatePieceData& update : reward.UpdatePiece)
        if (ExtendUtil::ToInt(update.PieceDataUpdated) == 1)
            categories.push_back(ExtendUtil::ToSelfString(update.category));
    return count;
}

void RewardADData::ExtraReward(const RewardData& reward) {
    // No pieces at all; an empty list carried by the answer goes on, to the refresh prompt perhaps.
    if (!reward.PieceData.Carried() && reward.tjhcNum == 0) return;
    std::vector<std::string> categories;
    const int count = CheckUpdatePieceANDPieceData(reward, categories);
    // With tjhcNum 2 and no pieces, count is 0 but the wheel path is taken. With tjhcNum 0 and an
    // empty carried list, only the refresh prompt remains possible.
    if (count != 0 || reward.tjhcNum != 0)
        ShowView(reward, categories);
    else
        ShowChipRefreshView(reward);
}

void RewardADData::ShowView(const RewardData& reward, const std::vector<std::string>& categories) {
    // Holds its own copy of the reward, because the prompt may run it after the caller's record is
    // gone.
    const auto wheel = [reward] { GameViewTool::Inst()->ShowChipTurnTableView(reward); };
    if (categories.empty()) return wheel();
    // With updated categories the wheel is handed to the prompt instead of being opened here.
    if (DataSaveUtil::HasGuide())
        GameViewTool::Inst()->ShowChipPRefreshView(PRefreshData{categories, wheel, true});
}

void RewardADData::ShowChipRefreshView(const RewardData& reward) {
    std::vector<std::string> categories;
    for (const UpdatePieceData& update : reward.UpdatePiece)
        if (ExtendUtil::ToInt(update.PieceDataUpdated) == 1)
            categories.push_back(ExtendUtil::ToSelfString(update.category));
    // The empty function means that no wheel goes along with this prompt, and without a flagged
    // category nothing opens.
    if (!categories.empty() && DataSaveUtil::HasGuide())
        GameViewTool::Inst()->ShowChipPRefreshView(PRefreshData{categories, {}, false});
}
