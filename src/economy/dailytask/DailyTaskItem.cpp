/*
 * Draws one task row from the count and claim maps of the client record, and runs its claim.
 * InitObject finds the widgets and must come before InitData, which copies the table row and reads
 * the record through changPro; message 307 later runs changPro again. A tap goes through
 * SendEvenName to the reward request, whose answer ends in BtnClick or ClaimFailed. The record
 * holds a claim as 0 or 1; Claimable is worked out here from count and target.
 */
#include "economy/dailytask/DailyTaskItem.h"

#include <fmt/format.h>

#include "economy/reward/RewardUtil.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/task/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "persistence/DataSaveUtil.h"

ENGINE_COMPONENT(DailyTaskItem);

namespace {

int Entry(const std::map<std::string, int>& map, int id) {
    const auto found = map.find(std::to_string(id));
    return found == map.end() ? 0 : found->second;  // a task the record lacks counts from 0
}

}  // namespace

void DailyTaskItem::Describe(engine::Fields& f) {
    f("sprites", sprites);
}

void DailyTaskItem::InitObject() {
    engine::Node& node = GetNode();
    goldimg = node.FindComponent<engine::Image>("rewardIcon/gold");
    expimg = node.FindComponent<engine::Image>("rewardIcon/exp");
    valuepic = node.FindComponent<engine::Image>("progress/value");
    BtnImg = node.FindComponent<engine::Image>("rewardBtn");
    RewardBtn_ = node.FindComponent<engine::Button>("rewardBtn");
    rewardNum = node.FindComponent<engine::Text>("rewardNum");
    rewardName = node.FindComponent<engine::Text>("TaskName");
    valueText = node.FindComponent<engine::Text>("progress/valuetext");
    ExtendUtil::ButtonAction(node, RewardBtn_.Get(), [this] { SendEvenName(); });
    // A second InitObject must not register the handler again.
    if (!listening) {
        MessageManager::Inst()->AddListener(EventMsgID::EVENT_GAME_REFRESHTASK,
                                            MsgHandler(this, &DailyTaskItem::changPro));
        listening = true;
    }
}

void DailyTaskItem::OnDestroy() {
    if (listening)
        MessageManager::Inst()->RemoveListener(EventMsgID::EVENT_GAME_REFRESHTASK,
                                               MsgHandler(this, &DailyTaskItem::changPro));
}

void DailyTaskItem::InitData(const DailyTaskDatas& daily) {
    if (rewardName) rewardName->SetText(daily.taskDescription);
    if (rewardNum) rewardNum->SetText(std::to_string(daily.rawardAmount));
    MissActivity = daily.taskProgress;
    Maxprogress = static_cast<float>(daily.targetAmount);
    TaskId = daily.taskID;
    type = daily.rawardType == "E" ? 0 : 1;
    // changPro looks up TaskId and compares with Maxprogress, so both are set before it.
    changPro({});
    progressChange();
    ChangeState();
    SetIcon();
}

void DailyTaskItem::changPro(const MsgArgs& /*args*/) {
    const CUserData& record = Global::userData.cUserData;
    progress = static_cast<float>(Entry(record.gDailyTaskProgressArr, TaskId));
    state = Entry(record.gDailyTaskReceiveArr, TaskId);
    // Counts may run past the target: with a target of 3 and a count of 5, the row shows 3 of 3
    // and becomes Claimable.
    if (progress > Maxprogress) progress = Maxprogress;
    progressChange();
    // A stored claim outranks the count; otherwise a claimed task, whose count is still full,
    // would be claimable again.
    if (state != Claimed) state = progress >= Maxprogress ? Claimable : InProgress;
    ChangeState();
    DataSaveUtil::SaveLocalGameData();
}

void DailyTaskItem::progressChange() {
    if (valueText) valueText->SetText(fmt::format("{}/{}", progress, Maxprogress));
    if (valuepic) valuepic->SetFillAmount(Maxprogress > 0 ? progress / Maxprogress : 0);
}

void DailyTaskItem::ChangeState() {
    if (state != InProgress && state != Claimed && state != Claimable) return;
    // The pictures are ordered differently from State: Claimable (2) takes picture 1 and Claimed
    // (1) takes picture 2.
    const std::size_t picture = state == Claimable ? 1 : state == Claimed ? 2 : 0;
    if (BtnImg && picture < sprites.size()) BtnImg->SetSprite(engine::Sprites::Get(sprites[picture]));
    // Testing claiming here keeps the button locked when message 307 redraws the row during a
    // request.
    if (RewardBtn_) RewardBtn_->SetInteractable(state == Claimable && !claiming);
    if (engine::Node* label = RewardBtn_ ? RewardBtn_->GetNode().Find("Text") : nullptr)
        if (auto* text = label->GetComponent<engine::Text>())
            text->SetText(state == Claimable ? "领取" : state == Claimed ? "已领取" : "未完成");
}

void DailyTaskItem::SetIcon() {
    if (expimg) expimg->GetNode().SetActive(type == 0);
    if (goldimg) goldimg->GetNode().SetActive(type == 1);
}

void DailyTaskItem::SendEvenName() {
    if (claiming || state != Claimable) return;
    if (type != 0 && type != 1) return;
    claiming = true;
    if (RewardBtn_) RewardBtn_->SetInteractable(false);
    const int amount = rewardNum ? ExtendUtil::ToInt(ServerValue(rewardNum->GetText())) : 0;
    const engine::Owner life = AsOwner();
    // The answer may arrive after the row is gone or a newer claim began. life is tested first,
    // since the other tests read members; the number ties the answer to its own request.
    const int claim = ++claimNumber;
    RewardUtil::CommonGetRes(
        sEventType::DailyTaskNormalReward, static_cast<AddRewardType>(type), amount,
        [this, life, claim] {
            if (life.Alive() && claim == claimNumber && state != Claimed) BtnClick();
        },
        {}, OperatorType::Add, true,
        // A refused or given-up grant leaves the row claimable again.
        [this, life, claim] {
            // After a grant claiming is already false, so a late failure changes nothing.
            if (life.Alive() && claiming && claim == claimNumber) ClaimFailed();
        });
}

void DailyTaskItem::ClaimFailed() {
    claiming = false;
    ChangeState();
}

void DailyTaskItem::BtnClick() {
    claiming = false;
    state = Claimed;
    // The points go out as an int, the type that DailyTaskUtil::AddProGress unpacks.
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_ADDPROGRESS, {MissActivity});
    Global::userData.cUserData.gDailyTaskReceiveArr[std::to_string(TaskId)] = 1;
    DataSaveUtil::SaveLocalGameData();
    ChangeState();
}

// Moves the shown count alone: the record and state stay as they are, and the next changPro
// replaces the value.
void DailyTaskItem::AddProgress(float addpro) {
    progress = std::min(progress + addpro, Maxprogress);
    progressChange();
}
