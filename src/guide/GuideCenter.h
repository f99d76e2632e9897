#pragma once
// The registry of one guide overlay: the step handlers by step index, the tip texts by id, and the
// watch that gives each step six seconds of frame time before it counts as timed out. It owns the two
// step scripts, which register their handlers when the centre is made.

#include <map>
#include <memory>
#include <string>

#include "engine/task/Task.h"
#include "guide/IGuide.h"
#include "model/GameEnums.h"

class GuideController;
class GuideFirst;
class GuideSecond;

class GuideCenter {
public:
    /// Seconds of frame time after which a step's watch sets GuideController::GuideTimeOut.
    static constexpr float stepTimeOut = 6.0f;

    explicit GuideCenter(GuideController& controller);
    ~GuideCenter();
    GuideCenter(const GuideCenter&) = delete;
    GuideCenter& operator=(const GuideCenter&) = delete;

    /// Each id once; a second handler for an id is ignored.
    void AddGuide(GuideID id, GuideHandler handler);
    /// The first text of an id wins.
    void AddGuideMsg(int id, std::string text);
    /// The tip text of an id, or the empty text.
    std::string GetTipMsg(int id) const;
    bool HasGuide(int id) const { return guideDic.contains(static_cast<GuideID>(id)); }

    /// Runs the handler of `id` under a fresh watch; false (logged) when none is registered.
    engine::Task<bool> DisGuide(int id, std::string msg);
    /// A video step's wait is over: its own reward callback has run (`confirmed`) or the watch ran out.
    bool CheckTimeOut(bool confirmed) const;
    /// Stops the running watch and sets its time back to 0.
    void ResetCo();

    GuideController& Controller() const { return controller; }

    std::unique_ptr<GuideFirst> guideStart;
    std::unique_ptr<GuideSecond> guideSecond;
    std::map<GuideID, GuideHandler> guideDic;
    std::map<int, std::string> desDic;
    engine::TaskHandle routine;
    float waitTime = 0;  // seconds of frame time counted by the watch

private:
    engine::Task<> AwaitTime();

    GuideController& controller;
};
