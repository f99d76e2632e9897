#pragma once
// The disc spinner shared by the lucky wheel and the piece wheel. A spin accelerates to full speed,
// keeps turning for a minimum time, and once the end angle is known (after the stop delay, on the
// wall clock) eases into it: the slot's angle plus a random offset, two turns past the start. The
// disc turns clockwise; angles are degrees about the screen axis, counter-clockwise positive, so the
// end angle is negative. Completion callbacks run once when the disc comes within a degree of it.
//
// The frame loop and the stop run as tasks owned by the disc, so they end with it.

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/task/Task.h"

namespace engine {
class Node;
}

class LuckWheelObj {
public:
    enum class State { None, Start, Prepared, End };

    static constexpr float AcceleateTimeConst = 1;
    static constexpr float MinTimeConst = 3;
    static constexpr float K_Const = 1;
    static constexpr float DailyStop_Const = 2;

    explicit LuckWheelObj(engine::Node* disc);

    /// Starts a spin toward slot `index` of `rewardCount` with ±`randomAngle` of spread; false (and
    /// nothing changes) while a spin is under way.
    bool OnStart(int index, int rewardCount, float randomAngle);
    /// One frame of the spin.
    void Rotate();
    /// The current angle as a clockwise turn, in -360 .. 0.
    float GetCurClockwiseAngle() const;
    /// The disc back to no rotation.
    void ResetRotate();
    /// Easing factor 1, acceleration 1 s, minimum 3 s; the stop delay stays.
    void ClearData();
    /// Adds a callback for the end of the current (or next) spin; each runs once.
    void SetOnFinishCallback(std::function<void()> callback);
    /// Ends the spin where it is: no completion runs, the pending stop is dropped.
    void Cancel();

    State CurState() const { return state; }
    void SetCurState(State value) { state = value; }
    float EndAngle() const { return endAngle; }
    /// Stores -720 - (|v| mod 360): two turns and the slot.
    void SetEndAngle(float value);
    float AcceleateTime = AcceleateTimeConst;
    float MinTime = MinTimeConst;
    float K = K_Const;
    float DailyStop = DailyStop_Const;
    int velocity = 1000;  // degrees per second at full speed

    float Time() const { return time; }

private:
    engine::Task<> Loop(int spin);
    engine::Task<> OnStop(int spin, int index, int rewardCount, float randomAngle);
    void Finish();

    std::vector<std::function<void()>> OnFinish;
    engine::Ref<engine::Node> node;
    State state = State::None;
    float endAngle = 0;
    float tmpAngle = 0;
    float time = 0;
    float factor = 0;
    int spin = 0;  // counts spins, so that a stop left over from a cancelled one does nothing
};
