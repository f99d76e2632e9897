/*
 * Adds one completion callback per accepted spin, and runs CompleteFun with the stored record when
 * the disc stops.
 */
#include "economy/luckywheel/LuckWheel.h"

bool LuckWheel::StartMove(int index, int rewardCount, float randomAngle) {
    if (turnTable.CurState() != LuckWheelObj::State::None) {
        turnTable.OnStart(index, rewardCount, randomAngle);  // logs the ignored request
        return false;
    }
    // Registered after the busy test, so an ignored request leaves no extra callback.
    turnTable.SetOnFinishCallback([this] { CallBackFun(); });
    if (turnTable.OnStart(index, rewardCount, randomAngle)) return true;
    turnTable.Cancel();  // no disc: drop the callback again
    return false;
}

void LuckWheel::CallBackFun() {
    if (CompleteFun) CompleteFun(rewardVideoCheckBackData);
}
