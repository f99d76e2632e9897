#pragma once
// The server-wide list of recent withdrawals behind the main screen's barrage: fetched at most every
// 30 seconds and handed to the barrage machine, which scrolls it line by line.

#include <chrono>
#include <optional>

#include "framework/Singletons.h"
#include "model/WithdrawalRecords.h"

struct HttpCallBackArgs;

class BarrageMgr : public NormalSingleton<BarrageMgr> {
public:
    static constexpr double MaxTime = 30;  // seconds between fetches

    /// Fetches the list on the first call and whenever 30 s have passed since the last fetch.
    void TryCreat();
    void GetRecord();
    void AllRecord(HttpCallBackArgs& args);

    const std::optional<GetTXData>& Data() const { return getTXData; }
    /// Forgets the list and the time of the last fetch (tests).
    void Reset();

private:
    std::optional<GetTXData> getTXData;
    std::chrono::system_clock::time_point lastTime{};
    bool isFirst = true;
};
