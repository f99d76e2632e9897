/*
 * Turns a disc through the states None, Start, Prepared, End and back to None. OnStart launches
 * two tasks: Loop turns the disc frame by frame, while OnStop waits, chooses the end angle and
 * sets Prepared. Once MinTime has also passed, Rotate eases the disc to that angle and runs the
 * callbacks. Both tasks carry the spin number, so those of a cancelled spin stop by themselves.
 */
#include "economy/luckywheel/LuckWheelObj.h"

#include <algorithm>
#include <cmath>

#include "economy/luckywheel/WheelDelay.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/task/Waits.h"

LuckWheelObj::LuckWheelObj(engine::Node* disc) : node(disc) {}

bool LuckWheelObj::OnStart(int index, int rewardCount, float randomAngle) {
    engine::LogError("Index {}", index);
    if (state != State::None || !node) return false;
    state = State::Start;
    time = 0;
    factor = 0;
    const int current = ++spin;
    const engine::Owner owner = node->AsOwner();
    engine::Forget(Loop(current), owner);
    engine::Forget(OnStop(current, index, rewardCount, randomAngle), owner);
    return true;
}

engine::Task<> LuckWheelObj::Loop(int current) {
    while (state != State::None && spin == current) {
        Rotate();
        co_await engine::NextFrame();
    }
}

void LuckWheelObj::Rotate() {
    if (!node) return;
    const float dt = engine::Time::DeltaTime();
    time += dt;
    if (state == State::End) {
        tmpAngle = std::lerp(tmpAngle, endAngle, std::clamp(dt * K, 0.0f, 1.0f));
        node->SetAngle(tmpAngle);
        if (std::abs(tmpAngle - endAngle) <= 1) {
            // Set before the callbacks, so that one of them may start the next spin.
            state = State::None;
            Finish();
        }
        return;
    }
    factor = std::min(time / AcceleateTime, 1.0f);
    node->SetAngle(node->Angle() - dt * factor * static_cast<float>(velocity));
    if (state == State::Prepared && time > MinTime) {
        state = State::End;
        tmpAngle = GetCurClockwiseAngle();
    }
}

float LuckWheelObj::GetCurClockwiseAngle() const {
    if (!node) return 0;
    // The angle as a turn in 0 .. 360, then measured clockwise.
    float z = std::fmod(node->Angle(), 360.0f);
    if (z < 0) z += 360;
    // Angles of 90 and -30 give -270 and -30; the result lies above -360 and goes up to 0.
    return std::fmod(-(360 - z), 360.0f);
}

void LuckWheelObj::SetEndAngle(float value) {
    // The result is -720 or less, so from a start above -360 the disc still makes more than one
    // full turn: 90 becomes -810.
    endAngle = -720 - std::fmod(std::abs(value), 360.0f);
}

engine::Task<> LuckWheelObj::OnStop(int current, int index, int rewardCount, float randomAngle) {
    co_await WheelDelay::Wait(DailyStop);
    if (spin != current || state != State::Start) co_return;
    const int slot = rewardCount == 0 ? 0 : index * 360 / rewardCount;
    SetEndAngle(static_cast<float>(slot));
    // Slot 2 of 8 is 90 degrees, so endAngle is -810; a randomAngle of 10 gives the range 800 to
    // 820, and the second SetEndAngle turns the pick into -800 to -820.
    const float low = std::abs(endAngle - randomAngle);
    const float high = std::abs(endAngle + randomAngle);
    SetEndAngle(engine::Random::Range(std::min(low, high), std::max(low, high)));
    engine::LogError("EndAngle   {}", endAngle);
    state = State::Prepared;
}

void LuckWheelObj::Finish() {
    std::vector<std::function<void()>> callbacks;
    // Swapped out first, so each callback runs once and one added during the run waits for the
    // next finish.
    callbacks.swap(OnFinish);
    for (auto& callback : callbacks)
        if (callback) callback();
}

void LuckWheelObj::ResetRotate() {
    if (node) node->SetAngle(0);
}

void LuckWheelObj::ClearData() {
    K = K_Const;
    AcceleateTime = AcceleateTimeConst;
    MinTime = MinTimeConst;
}

void LuckWheelObj::SetOnFinishCallback(std::function<void()> callback) {
    OnFinish.push_back(std::move(callback));
}

void LuckWheelObj::Cancel() {
    state = State::None;
    ++spin;
    OnFinish.clear();
}
