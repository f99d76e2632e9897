/*
 * Runs coroutines for callers and hands out integer ids to control them by. Each RoutineController
 * wraps its routine in Body, which marks the shared RoutineItem stopped and calls onEnd when the
 * routine finishes. Controllers from Execute stay listed after that; those from ExecuteOnce are
 * dropped on ending or on Stop.
 */
#include "framework/RoutineManager.h"

#include "engine/task/Waits.h"

ENGINE_COMPONENT(RoutineManager);

using State = RoutineItem::RoutineState;

RoutineController::RoutineController(engine::Owner host, engine::Task<> routine, std::function<void()> onEnd)
    : _behaviour(std::move(host)), _routine(std::move(routine)), onEnd(std::move(onEnd)), id(_id++) {}

RoutineController::~RoutineController() {
    _runHandle.Stop();
}

// The item and onEnd are held by the coroutine itself, because onEnd may erase the controller that
// started it. A failing routine gets the same ending before its exception travels on.
engine::Task<> RoutineController::Body(engine::Task<> routine, std::shared_ptr<RoutineItem> item,
                                       std::function<void()> onEnd) {
    try {
        co_await routine;
    } catch (...) {
        item->State = State::STOP;
        if (onEnd) onEnd();
        throw;
    }
    item->State = State::STOP;
    if (onEnd) onEnd();
}

void RoutineController::Start() {
    // Set before launching: a routine that ends in its first step has already written STOP when
    // Forget returns, and that must stand.
    _item->State = State::RUNNING;
    if (started) {
        // The routine was moved away by the first Start, so later calls can only release the hold.
        _runHandle.Hold(false);
        return;
    }
    started = true;
    _runHandle = engine::Forget(Body(std::move(_routine), _item, onEnd), _behaviour);
}

void RoutineController::Pause() {
    _item->State = State::PASUED;
    _runHandle.Hold(true);
}

void RoutineController::Stop() {
    _item->State = State::STOP;
    // Held, not ended, so ReStart can resume it from where it was suspended.
    _runHandle.Hold(true);
}

void RoutineController::Continue() {
    // Only the state: the held routine waits for Restart.
    _item->State = State::RUNNING;
}

void RoutineController::ReStart() {
    if (started && !_runHandle.Running()) {
        _item->State = State::STOP;  // it has no further step
        return;
    }
    Start();
}

int RoutineManager::Execute(engine::Task<> routine, bool autoStart) {
    auto controller = std::make_unique<RoutineController>(AsOwner(), std::move(routine));
    // The reference stays valid after the move below, since only the pointer changes hands.
    RoutineController& added = *controller;
    _controllersDic.emplace(added.ID(), std::move(controller));
    if (autoStart) added.Start();
    return added.ID();
}

int RoutineManager::ExecuteOnce(engine::Task<> routine) {
    // Its end forgets it. The end runs only while this manager lives, since the routine runs on its node.
    const int id = RoutineController::NextID();
    // The constructor must take this same id, so no other controller may be created in between.
    auto controller =
        std::make_unique<RoutineController>(AsOwner(), std::move(routine), [this, id] { ForgetOnce(id); });
    controller->Start();
    // A routine that ended within its first step had nothing to forget yet, so it is not kept.
    if (controller->State() != State::STOP) _onceDic.emplace(id, std::move(controller));
    return id;
}

RoutineController* RoutineManager::GetController(int id) {
    if (const auto found = _controllersDic.find(id); found != _controllersDic.end())
        return found->second.get();
    if (const auto found = _onceDic.find(id); found != _onceDic.end()) return found->second.get();
    return nullptr;
}

void RoutineManager::StartExecute(int id) {
    if (RoutineController* controller = GetController(id)) controller->Start();
}

void RoutineManager::Restart(int id) {
    if (RoutineController* controller = GetController(id)) controller->ReStart();
}

void RoutineManager::Pause(int id) {
    if (RoutineController* controller = GetController(id)) controller->Pause();
}

void RoutineManager::Continue(int id) {
    if (RoutineController* controller = GetController(id)) controller->Continue();
}

void RoutineManager::Stop(int id) {
    if (RoutineController* controller = GetController(id)) controller->Stop();
    // For a once routine this destroys the controller, which ends it for good; one from Execute
    // stays held and can be restarted.
    ForgetOnce(id);
}

void RoutineManager::ForgetOnce(int id) {
    _onceDic.erase(id);
}

int RoutineManager::Delay(float time, std::function<void()> callBack) {
    return Execute(Wait(time, std::move(callBack)), true);
}

engine::Task<> RoutineManager::Wait(float time, std::function<void()> callBack) {
    co_await engine::Seconds(time);
    if (callBack) callBack();
}
