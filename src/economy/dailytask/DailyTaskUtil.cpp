/*
 * Ties the activity points to the bar and the chests. Init stores the widgets, builds the rows and
 * draws once with no new points; after that message 306 brings points to AddProGress, which writes
 * the total to the record and has SetBtn enable the reached chests. BtnAct opens the advert prompt
 * for a chest, and ChangeGlobal then marks the chest kept in Index. Chest numbers run from 0 and
 * serve as button index and record key alike.
 */
#include "economy/dailytask/DailyTaskUtil.h"

#include <algorithm>

#include "economy/dailytask/DailyTaskItem.h"
#include "economy/dailytask/DailyTaskManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/GameViewTool.h"
#include "framework/DebugExtend.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "framework/LoadManager.h"
#include "framework/Log.h"
#include "persistence/DataSaveUtil.h"

namespace {

int Points() {
    const std::optional<std::string>& text = Global::userData.cUserData.TaskProgress;
    return text ? ExtendUtil::ToInt(ServerValue(*text)) : 0;  // missing reads 0
}

}  // namespace

DailyTaskUtil::~DailyTaskUtil() {
    if (pointsHandler)
        MessageManager::Inst()->RemoveListener(EventMsgID::EVENT_GAME_ADDPROGRESS, pointsHandler);
}

void DailyTaskUtil::Init(engine::Node& content, std::string itemPath, engine::Image* fullImage,
                         std::vector<engine::Button*> buttons, std::function<void(int)> action) {
    Content = &content;
    taskitem = std::move(itemPath);
    taskProgress = fullImage;
    ActBtns.clear();
    // A missing button keeps its place as a null entry, so position i still means chest i.
    for (engine::Button* button : buttons) ActBtns.emplace_back(button);
    ACtBtnaction = std::move(action);
    // Registering twice would add every award twice.
    if (!pointsHandler) {
        pointsHandler = MsgHandler(this, 306, [this](const MsgArgs& args) { AddProGress(args); });
        MessageManager::Inst()->AddListener(EventMsgID::EVENT_GAME_ADDPROGRESS, pointsHandler);
    }
    GetDatas();
    AddProGress({});
}

void DailyTaskUtil::GetDatas() {
    taskDatas = DailyTaskManager::Inst()->GetDatas();
    if (!Content) return;
    for (const DailyTaskDatas& task : taskDatas) {
        engine::Node* row = LoadManager::Inst()->LoadTemplateAndInstantiate(taskitem, *Content);
        if (!row) {
            Log::E(fmt::format("the task row template {} could not be built", taskitem));
            return;
        }
        row->SetScale({1, 1});
        DailyTaskItem& item = row->GetOrAddComponent<DailyTaskItem>();
        // InitObject finds the widgets that InitData fills, so it goes first.
        item.InitObject();
        item.InitData(task);
        items.emplace_back(&item);
    }
}

void DailyTaskUtil::AddProGress(const MsgArgs& args) {
    int points = 0;
    if (!args.empty()) {
        // The cast takes an exact int; another type adds 0 points and still redraws.
        if (const int* boxed = std::any_cast<int>(&args[0])) points = *boxed;
    }
    const int total = Points() + points;
    // The total is stored uncapped, and before SetBtn, which reads it back. With 60 stored and 20
    // new, 80 is saved and the bar fills to 0.8.
    Global::userData.cUserData.TaskProgress = std::to_string(total);
    if (taskProgress) taskProgress->SetFillAmount(std::min(1.0f, static_cast<float>(total) / fullPoints));
    DataSaveUtil::SaveLocalGameData();
    SetBtn();
}

void DailyTaskUtil::SetBtn() {
    // Integer division counts full steps: 75 points at 20 each reach chests 0, 1 and 2, and 140
    // points stop at 5 chests. eachvalue must not be 0. Buttons of chests not yet reached are left
    // as they are.
    const int reached = std::min(Points() / eachvalue, fullPoints / eachvalue);
    const std::map<std::string, int>& chests = Global::userData.cUserData.gDailyTaskProgressBtn;
    for (int i = 0; i < reached && i < static_cast<int>(ActBtns.size()); ++i) {
        const auto found = chests.find(std::to_string(i));
        const bool toOpen = found == chests.end() || found->second != 0;  // missing: not opened yet
        if (engine::Button* button = ActBtns[static_cast<std::size_t>(i)].Get())
            button->SetInteractable(toOpen);
        DebugExtend::LogI(toOpen ? "切换为可领取状态" : "切换未已领取状态", "DailyTaskUtil");
        if (ACtBtnaction) ACtBtnaction(i);
    }
}

void DailyTaskUtil::BindBtn(const std::function<void(int)>& action) {
    for (std::size_t i = 0; i < ActBtns.size(); ++i) {
        const int chest = static_cast<int>(i);
        ExtendUtil::ButtonAction(ActBtns[i].Get(), [action, chest] { action(chest); });
    }
}

void DailyTaskUtil::BtnAct(int btnnum) {
    // The prompt's callback carries no chest number; ChangeGlobal takes it from here.
    Index = btnnum;
    GameViewTool::Inst()->ShowRewardADView(sEventType::DailyTaskRewardVideo, VideoRewardCallBackType::Common,
                                           [this] { ChangeGlobal(); });
}

void DailyTaskUtil::ChangeGlobal() {
    if (Index >= 0 && Index < static_cast<int>(ActBtns.size()))
        if (engine::Button* button = ActBtns[static_cast<std::size_t>(Index)].Get())
            button->SetInteractable(false);
    DebugExtend::LogI("index=" + std::to_string(Index), "DailyTaskUtil");
    // Written before the hook runs, since the view's hook reads this flag; 0 also keeps SetBtn
    // from enabling the chest again.
    Global::userData.cUserData.gDailyTaskProgressBtn[std::to_string(Index)] = 0;
    DataSaveUtil::SaveLocalGameData();
    if (ACtBtnaction) ACtBtnaction(Index);  // the chest's look follows
}
