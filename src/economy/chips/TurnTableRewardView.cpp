/*
 * Spins the disc to the slot of what was won and then opens the piece reward screen. InitChild
 * builds the wheel and loads the prize pictures, so it has to come before Show. Show turns the
 * view data into a record, gives it to the wheel and starts Spin, which waits before it moves the
 * disc. When the wheel reports its stop, OpenReward passes the record on. `showing` ties a waiting
 * Spin to the showing that started it.
 */
#include "economy/chips/TurnTableRewardView.h"

#include "economy/chips/ChipItemDataMgr.h"
#include "economy/chips/TurnTableChipItem.h"
#include "economy/luckywheel/WheelDelay.h"
#include "economy/reward/RewardViewUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "flow/GameViewTool.h"
#include "framework/AudioManager.h"
#include "framework/DelayUtil.h"
#include "ui/BindUtil.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(TurnTableRewardView);
BIND_VIEW(TurnTableRewardView, "UI/TOP_UI/TurnTableRewardView", 0);

namespace {

constexpr float accelerate = 0.3f;  // seconds to full speed
constexpr float minimum = 0.1f;     // seconds at full speed at least
constexpr float stopDelay = 0.8f;   // seconds before the end angle is fixed

}  // namespace

// Accepts either of two record types. A checked video is copied as it is, while from a reward
// screen's record only the fields the wheel uses are carried over. Any other data gives no value,
// which Show logs before it leaves.
std::optional<RewardVideoCheckBack> TurnTableRewardView::ReadData(const std::any& data) {
    if (const auto* back = std::any_cast<RewardVideoCheckBack>(&data)) return *back;
    const auto* reward = std::any_cast<RewardViewUtil::RewardData>(&data);
    if (!reward) return std::nullopt;
    RewardVideoCheckBack back;
    back.PieceData = reward->PieceData;
    back.UpdatePiece = reward->UpdatePiece;
    back.Red = reward->Red;
    back.Diamond = reward->Diamond;
    back.TJHC = static_cast<double>(reward->tjhcNum);
    return back;
}

int TurnTableRewardView::CheckChipDays(const std::string& category) {
    if (category == "3day") return 1;
    if (category == "7day") return 3;
    if (category == "15day") return 5;
    if (category == "30day") return 7;
    return -1;
}

int TurnTableRewardView::TjhcFen(const ServerValue& tjhc) {
    // The amount goes through its text form first, and a text such as "3.5" is not a whole number
    // and counts as 0, while "3" gives 3.
    return ExtendUtil::ToInt(ServerValue(ExtendUtil::ToSelfString(tjhc)));
}

int TurnTableRewardView::ChooseSlot(int tjhc, const std::vector<ChipData>& pieces) {
    // Money hides the pieces altogether: 5 fen gives slot 0 and 6 fen gives slot 6, whatever
    // prizes came with them. Only at 0 does the first prize that isn't empty decide, and later
    // prizes are not looked at.
    if (tjhc != 0) return tjhc > 5 ? 6 : 0;
    for (const ChipData& piece : pieces)
        if (!ChipItemDataMgr::IsEmpty(piece)) return CheckChipDays(ExtendUtil::ToSelfString(piece.category));
    return 0;
}

void TurnTableRewardView::InitChild() {
    turnTableTrans = GetNode().Find("bg/turnTableBG");
    turnTable = std::make_unique<LuckWheel>(turnTableTrans.Get());
    const auto& pieces = ChipItemDataMgr::Inst()->m_ChipDicDatas;
    if (!pieces) {
        UIManager::Inst()->HideView("UI/MIDDLE_UI/TurnTableView");
        return;
    }
    for (std::size_t i = 0; i < pieces->size() && turnTableTrans; ++i) {
        const ChipData& piece = (*pieces)[i];
        if (ChipItemDataMgr::IsEmpty(piece)) continue;
        // The disc's picture nodes count from 1, so prize 0 belongs to "chip1". An empty prize is
        // skipped without shifting the numbers of those after it.
        engine::Node* picture = turnTableTrans->Find("chip" + std::to_string(i + 1));
        if (!picture) continue;
        auto& item = picture->GetOrAddComponent<TurnTableChipItem>();
        item.Init();
        item.LoadImg(static_cast<int>(i), discPictureWidth, ExtendUtil::ToInt(piece.id));
        chips.emplace_back(&item);
    }
}

void TurnTableRewardView::Show(const std::any& data) {
    const std::optional<RewardVideoCheckBack> read = ReadData(data);
    const RewardVideoCheckBack* won = read ? &*read : nullptr;
    if (!won || !turnTable) {
        engine::LogError("the piece wheel opened without its reward");
        return;
    }
    turnTable->SetAcceleateTime(accelerate);
    turnTable->SetMinTime(minimum);
    turnTable->SetRotate_DailyTime(stopDelay);
    // Starts from an empty record so that nothing of an earlier win remains, then brings the
    // amounts to fixed number types: whole numbers for Red and Diamond, a floating one for TJHC.
    record = RewardVideoCheckBack{};
    record.PieceData = won->PieceData;
    record.UpdatePiece = won->UpdatePiece;
    record.Red = ServerValue(static_cast<std::int64_t>(ExtendUtil::ToInt(won->Red)));
    record.Diamond = ServerValue(static_cast<std::int64_t>(ExtendUtil::ToInt(won->Diamond)));
    record.TJHC = ServerValue(static_cast<double>(ExtendUtil::ToFloat(won->TJHC)));
    turnTable->rewardVideoCheckBackData = record;
    // The plain `this` is fine to hold here, because the view owns the wheel that keeps this
    // function.
    turnTable->CompleteFun = [this](const RewardVideoCheckBack& stopped) {
        engine::Forget(OpenReward(stopped), AsOwner());
    };
    chipItemDatas = won->PieceData;
    tjhcNum = static_cast<float>(TjhcFen(won->TJHC));
    // Raised before Spin starts, because Spin notes the value as its own showing.
    ++showing;
    engine::Forget(Spin(ChooseSlot(static_cast<int>(tjhcNum), chipItemDatas)), AsOwner());
}

engine::Task<> TurnTableRewardView::Spin(int slot) {
    const int current = showing;
    co_await WheelDelay::Wait(startDelay);
    // Hide raises the counter too, so closing the view during the wait, or opening it again, makes
    // this older spin end without moving the disc.
    if (current != showing || !GetNode().ActiveInHierarchy()) co_return;
    turnTable->StartMove(slot, slotCount, spread);
    AudioManager::Inst()->Play(ClipName(GameAudio::ChipTable));
}

// Takes the record by value, since the reference the wheel passes in need not last through the
// wait.
engine::Task<> TurnTableRewardView::OpenReward(RewardVideoCheckBack won) {
    co_await WheelDelay::Wait(rewardDelay);
    // The piece reward screen shares this layer, so opening it closes the wheel.
    GameViewTool::Inst()->ShowChipReward(won);
}

void TurnTableRewardView::Hide(const std::any&) {
    // Ends the validity of a Spin that still waits; the Cancel below deals with a disc that is
    // already turning.
    ++showing;
    if (turnTable) turnTable->Spinner().Cancel();
    engine::Forget(ResetAfterHide(HideDailyTime()), AsOwner());
}

engine::Task<> TurnTableRewardView::ResetAfterHide(float seconds) {
    // Waits for the time the closing takes before the disc is turned back, so that it doesn't jump
    // while still in view.
    co_await DelayUtil::WaitForTaskDailyTime(seconds);
    if (turnTable) turnTable->ResetTurnTableObjRotate();
}
