/*
 * Called repeatedly, TryCreat sends a request when one is due, and AllRecord stores the answer and
 * hands the same list to the barrage machine. A failed or unreadable answer ends early, leaving
 * both the held list and the machine as they were.
 */
#include "economy/records/BarrageMgr.h"

#include "economy/records/BarrageMachine.h"
#include "framework/Log.h"
#include "framework/TimeUtil.h"
#include "server/HttpCallBackArgs.h"
#include "server/RequestWeb.h"

void BarrageMgr::TryCreat() {
    Log::I("barrage: a new list is due?");
    const auto now = TimeUtil::Now();
    if (isFirst || std::chrono::duration<double>(now - lastTime).count() >= MaxTime) {
        // The interval runs from the sending, not from the answer, so a failed fetch is also
        // repeated only after MaxTime.
        lastTime = now;
        Log::I("barrage: fetching the withdrawals of all players");
        GetRecord();
        isFirst = false;
    }
}

void BarrageMgr::GetRecord() {
    RequestWeb::RequestGetGetTXData([this](HttpCallBackArgs& args) { AllRecord(args); });
}

void BarrageMgr::AllRecord(HttpCallBackArgs& args) {
    if (args.HasError) return;
    const GetTXData* answer = args.Json2T<GetTXData>();
    if (!answer) return;
    getTXData = *answer;
    if (BarrageMachine* machine = BarrageMachine::Inst()) {
        machine->CreatTimes = 0;
        machine->StartCraet = true;
        machine->SetData(*answer);
    }
}

void BarrageMgr::Reset() {
    getTXData.reset();
    lastTime = {};
    isFirst = true;
}
