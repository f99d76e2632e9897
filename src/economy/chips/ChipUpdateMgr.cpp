/*
 * Keeps the prizes up to date for the whole run of the program. InitChipUpdateMgr makes one
 * persistent ticker, which fetches the prizes and is then driven through CheckData. About once a
 * second RefreshData hands each prize's remaining days to the function registered for its index
 * and, when a bucket has run out, fetches again. Answers go into ChipItemDataMgr, whose copies the
 * next tick reads.
 */
#include "economy/chips/ChipUpdateMgr.h"

#include "economy/chips/ChipItemDataMgr.h"
#include "economy/chips/PromptRefreshView.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "framework/ObservableMgr.h"
#include "framework/TimeUtil.h"
#include "model/AppEnums.h"
#include "server/HttpCallBackArgs.h"
#include "server/RequestWeb.h"
#include "ui/SpriteWWWUtil.h"
#include "ui/UIManager.h"

ENGINE_COMPONENT(ChipUpdateMgr);

namespace {

bool Offline() {
    return Global::DevolopType == static_cast<int>(DevelopType::NoNet);
}

}  // namespace

void ChipUpdateMgr::Awake() {
    SceneSingleton<ChipUpdateMgr>::Awake();
    updateFun.resize(ChipItemDataMgr::totalCount);
}

void ChipUpdateMgr::InitChipUpdateMgr(const std::string& viewPath) {
    // A second call changes nothing, so there is one ticker and the first path stands.
    if (isInit) {
        engine::LogError("已经初始化过了，不能二次初始化");
        return;
    }
    isInit = true;
    ChipViewPath = viewPath;
    engine::Node& node = engine::SceneManager::Active().AddRoot("ChipUpdateMgr");
    node.MarkPersistent();
    ChipUpdateMgr& ticker = node.AddComponent<ChipUpdateMgr>();
    ticker.GetChipServerData(false);
    ObservableMgr::RegisterRefreshUpdateFun(GameUpdate(&ticker, &ChipUpdateMgr::CheckData));
    // Message 117 opens the renewal prompt with its record, whether or not the prompt exists yet.
    MessageManager::Inst()->AddListener(EventMsgID::EVENT_GAME_GET_PROMPTHIPREWARD,
                                        MsgHandler(&PromptRefreshView::PReCallBack));
}

void ChipUpdateMgr::GetChipServerData(bool ts) {
    if (Offline()) {
        // Offline the callback runs at once, inside this call; the null answer makes the store
        // read its offline table.
        GetChipServerDataCallBack(nullptr, ts);
        return;
    }
    // The answer may come after the component is gone; the Ref then tests false and the answer is
    // ignored.
    engine::Ref<ChipUpdateMgr> self(this);
    RequestWeb::RequestJBPData([self, ts](HttpCallBackArgs& args) {
        if (self) self->GetChipServerDataCallBack(&args, ts);
    });
}

void ChipUpdateMgr::GetChipServerDataCallBack(const HttpCallBackArgs* args, bool ts) {
    if (args && args->Value.empty()) return;
    ChipItemDataMgr& store = *ChipItemDataMgr::Inst();
    std::vector<ChipData> pieces;
    if (args) {
        if (const auto* answer = args->Json2TFirst<GetJBPDataCheckBack>()) pieces = answer->PieceData;
    }
    // No list and no loading callback are set, so this fills the store without redrawing rows.
    ChipItemParaStruct para;
    para.ts = ts;
    para.args = args;
    store.GetChipItemConfig(para);
    if (args) store.m_ChipDicDatas = pieces;  // the wheels read the latest list, complete or not
    updateDaily = false;
    // Only the start-up fetch goes on to load the pictures. They are requested under the prize's
    // id, the key by which ChipTurnTableUtil::ShowChip asks for them during the guide.
    if (ts || !store.m_ChipDicDatas) return;
    for (const ChipData& data : *store.m_ChipDicDatas)
        if (!ChipItemDataMgr::IsEmpty(data))
            engine::Forget(SpriteWWWUtil::GetWWWSprite(ExtendUtil::ToSelfString(data.id),
                                                       ExtendUtil::ToSelfString(data.url)));
}

void ChipUpdateMgr::CheckData() {
    if (UIManager::Inst()->HasView(ChipViewPath)) {
        const engine::Node* view = UIManager::Inst()->GetViweTemplate(ChipViewPath);
        // A screen that exists but is hidden stops the clock; one not created yet does not, so
        // expiry is still noticed before its first opening.
        if (view && !view->ActiveInHierarchy()) return;
    }
    RefreshData();
}

void ChipUpdateMgr::RefreshData() {
    time += engine::Time::DeltaTime();
    if (time < 1) return;
    time = 0;
    const std::vector<ChipData>& prizes = ChipItemDataMgr::Inst()->m_ChipDatas;
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        const ChipData& prize = prizes[i];
        if (ChipItemDataMgr::IsEmpty(prize) || ExtendUtil::ToInt(prize.restTime) < 0) continue;
        int seconds = 0;
        const std::string days = TimeUtil::parseTimeDays(ExtendUtil::ToSelfString(prize.restTime), seconds);
        if (i < updateFun.size() && updateFun[i]) updateFun[i](days);
        const std::string bucket = ExtendUtil::ToSelfString(prize.category);
        // A bucket already noted is skipped, so an expired one does not send a request every
        // second.
        if (updateOverDays.size() < prizes.size() && !updateOverDays.contains(bucket) && seconds == 0) {
            // Set before the request, since offline the callback clears it again within that call.
            updateDaily = true;
            updateOverDays[bucket] = true;
            engine::LogInfo("{}: 请求服务器拉去配置  {}", bucket, days);
            GetChipServerData(true);
            // Must leave the loop: offline the store's list has just been rebuilt, and prizes and
            // prize refer into it.
            return;
        }
    }
}

void ChipUpdateMgr::AddUpdateFunList(int index, UpdateFun action) {
    if (index < 0) return;
    // The index is the prize's place in the store. Index 6 grows the list to seven slots, and a
    // used index has its function replaced.
    if (static_cast<std::size_t>(index) >= updateFun.size())
        updateFun.resize(static_cast<std::size_t>(index) + 1);
    updateFun[static_cast<std::size_t>(index)] = std::move(action);
}

void ChipUpdateMgr::RemoveUpdateFunList(int index) {
    // Emptied, not erased, so the other functions keep their index.
    if (index >= 0 && static_cast<std::size_t>(index) < updateFun.size())
        updateFun[static_cast<std::size_t>(index)] = nullptr;
}

void ChipUpdateMgr::ResetForTests() {
    if (ChipUpdateMgr* ticker = Inst()) ticker->GetNode().Destroy();
    isInit = false;
    ChipViewPath.clear();
}
