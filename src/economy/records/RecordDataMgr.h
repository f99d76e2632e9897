#pragma once
// The player's own withdrawals as the server lists them. A fetch replaces the list when its answer
// comes; an answer of an older fetch that comes after a newer one was sent is dropped, so overlapping
// fetches never add up. Whoever shows the list is told of every answer, also one that comes late.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "model/WithdrawalRecords.h"

struct HttpCallBackArgs;

class RecordDataMgr {
public:
    RecordDataMgr() = default;
    RecordDataMgr(const RecordDataMgr&) = delete;
    RecordDataMgr& operator=(const RecordDataMgr&) = delete;
    static constexpr double answerWaitSeconds = 1;

    /// Sends the request and waits a second for its answer.
    engine::Task<> GetHttpData();
    void CallBackMode(HttpCallBackArgs& args, int fetch);
    void Showdata();
    const std::vector<PersonalTiXianData>& BackData() const { return personTXDatas; }
    /// Told after each answer that is kept.
    void SetOnAnswer(std::function<void()> action) { onAnswer = std::move(action); }

private:
    std::optional<GetSelfTXData> GetTx;
    std::vector<PersonalTiXianData> personTXDatas;
    std::function<void()> onAnswer;
    int fetches = 0;  // the number of the latest fetch
    /// Answers check it, so that one arriving after this manager is gone does nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
