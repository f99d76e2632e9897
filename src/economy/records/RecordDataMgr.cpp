/*
 * GetHttpData sends a numbered request, CallBackMode accepts only the answer of the latest number,
 * and Showdata rebuilds the list that BackData gives out.
 */
#include "economy/records/RecordDataMgr.h"

#include "engine/task/Waits.h"
#include "framework/Log.h"
#include "server/HttpCallBackArgs.h"
#include "server/HttpManager.h"
#include "server/SAccount.h"
#include "server/ServerDataParameters.h"

engine::Task<> RecordDataMgr::GetHttpData() {
    const int fetch = ++fetches;
    HttpManager::Inst()->GetServerData<GetSelfTXData>(
        SAccount::Urls().getSelfTXData + ServerDataParameters::GetUserID_Normally(),
        [this, fetch, alive = std::weak_ptr<bool>(alive)](HttpCallBackArgs& args) {
            if (alive.lock()) CallBackMode(args, fetch);
        },
        false);
    // A fixed wait, not tied to the answer: the caller resumes after it even when nothing has
    // come.
    co_await engine::WallSeconds(answerWaitSeconds);
}

void RecordDataMgr::CallBackMode(HttpCallBackArgs& args, int fetch) {
    // If fetches 1 and 2 overlap, fetches is 2, so answer 1 is dropped whenever it arrives.
    if (args.HasError || fetch != fetches) return;
    Log::I("个人提现记录" + args.Value);
    // An unreadable answer keeps the former one, and the list is rebuilt from that.
    if (const GetSelfTXData* answer = args.Json2T<GetSelfTXData>()) GetTx = *answer;
    Showdata();
    if (onAnswer) onAnswer();
}

void RecordDataMgr::Showdata() {
    personTXDatas.clear();
    if (!GetTx) return;
    // Copies holding the texts of the answer's values.
    for (const PersonalTiXianData& entry : GetTx->self)
        personTXDatas.push_back({ServerValue(ExtendUtil::ToSelfString(entry.optime)),
                                 ServerValue(ExtendUtil::ToSelfString(entry.amount))});
}
