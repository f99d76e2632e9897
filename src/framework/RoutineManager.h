#pragma once
// Routines under integer ids, so that a caller can pause, stop, continue or restart them later. A
// routine is an engine task; its controller keeps it and the state checked before each of its steps.
// A paused or stopped routine stays where it waits and runs no further step; Continue only changes
// the state, and it runs again only through Restart, which goes on from the step it had reached.
// Ids count up from 1 and are never reused. Finished once-routines are forgotten; others keep their
// entry. Main thread only.

#include <functional>
#include <map>
#include <memory>

#include "engine/task/Task.h"
#include "framework/Singletons.h"

class RoutineItem {
public:
    enum class RoutineState { WAITTING = 0, RUNNING = 1, PASUED = 2, STOP = 3 };
    RoutineState State = RoutineState::WAITTING;
};

class RoutineController {
public:
    /// Takes the next id. The routine does not run before Start.
    RoutineController(engine::Owner host, engine::Task<> routine, std::function<void()> onEnd = {});
    RoutineController(const RoutineController&) = delete;
    RoutineController& operator=(const RoutineController&) = delete;
    /// A forgotten controller's routine never runs again.
    ~RoutineController();

    int ID() const { return id; }
    /// The id the next controller will take.
    static int NextID() { return _id; }
    RoutineItem::RoutineState State() const { return _item->State; }

    void Start();
    void Pause();
    void Stop();
    void Continue();
    /// Runs the routine again from the step it had reached.
    void ReStart();

private:
    static engine::Task<> Body(engine::Task<> routine, std::shared_ptr<RoutineItem> item,
                               std::function<void()> onEnd);

    static inline int _id = 1;
    engine::TaskHandle _runHandle;
    std::shared_ptr<RoutineItem> _item = std::make_shared<RoutineItem>();
    engine::Owner _behaviour;  // the host the routine runs on
    engine::Task<> _routine;   // until started
    std::function<void()> onEnd;
    int id;
    bool started = false;
};

class RoutineManager : public AutoSingleton<RoutineManager> {
public:
    int Execute(engine::Task<> routine, bool autoStart = true);
    /// Started at once; forgotten once it has finished or been stopped.
    int ExecuteOnce(engine::Task<> routine);
    RoutineController* GetController(int id);
    void StartExecute(int id);
    void Restart(int id);
    void Pause(int id);
    void Continue(int id);
    /// Stops the routine; an id of ExecuteOnce is forgotten, one of Execute keeps its entry.
    void Stop(int id);
    /// Calls `callBack` after `time` seconds of game time.
    int Delay(float time, std::function<void()> callBack);
    static engine::Task<> Wait(float time, std::function<void()> callBack);

    std::size_t OnceCount() const { return _onceDic.size(); }

private:
    void ForgetOnce(int id);

    std::map<int, std::unique_ptr<RoutineController>> _controllersDic;
    std::map<int, std::unique_ptr<RoutineController>> _onceDic;
};
