#pragma once
// A wheel on a screen: the spinner of its disc, the record that the spin was won with, and what to do
// with that record once the disc has stopped. The lucky wheel and the piece wheel each keep one.

#include <functional>

#include "economy/luckywheel/LuckWheelObj.h"
#include "model/RewardRecords.h"

class LuckWheel {
public:
    explicit LuckWheel(engine::Node* disc) : turnTable(disc) {}

    RewardVideoCheckBack rewardVideoCheckBackData;                 // handed to CompleteFun
    std::function<void(const RewardVideoCheckBack&)> CompleteFun;  // when the disc has stopped

    /// Spins toward slot `index` of `rewardCount`. While a spin is under way the request is ignored
    /// and adds no second completion.
    bool StartMove(int index, int rewardCount, float randomAngle);
    /// The disc has stopped: the completion with the won record.
    void CallBackFun();

    void SetAcceleateTime(float value) { turnTable.AcceleateTime = value; }
    float GetAcceleateTime() const { return turnTable.AcceleateTime; }
    void SetMinTime(float value) { turnTable.MinTime = value; }
    float GetMinTime() const { return turnTable.MinTime; }
    void SetRotate_Coefficient(float value) { turnTable.K = value; }
    float GetRotate_Coefficient() const { return turnTable.K; }
    void SetRotate_DailyTime(float value) { turnTable.DailyStop = value; }
    float GetRotate_DailyTime() const { return turnTable.DailyStop; }
    void ClearData() { turnTable.ClearData(); }
    void SetTurnTableObjCurrentState(LuckWheelObj::State state) { turnTable.SetCurState(state); }
    void ResetTurnTableObjRotate() { turnTable.ResetRotate(); }

    LuckWheelObj& Spinner() { return turnTable; }
    const LuckWheelObj& Spinner() const { return turnTable; }

private:
    LuckWheelObj turnTable;
};
