#pragma once
// A persistent component that hands the engine's per-frame, fixed-step, late, GUI and quit moments on
// as signals, for code that is not a component itself. The web request tool hosts its requests on it.

#include "engine/core/Signal.h"
#include "framework/Singletons.h"

class BehaviourRuntime : public AutoSingleton<BehaviourRuntime> {
public:
    engine::Signal<> OnUpdate;
    engine::Signal<float> OnUpdateExpend;  // the frame's duration, seconds
    engine::Signal<> OnFixedUpdate;
    engine::Signal<> OnLateUpdate;
    engine::Signal<> OnGUIUpdate;
    engine::Signal<> OnDebugDrawUpdate;  // editor-only drawing; a player build never raises it
    engine::Signal<> OnApplicationExit;

protected:
    void Update() override;
    void FixedUpdate() override { OnFixedUpdate.Invoke(); }
    void LateUpdate() override { OnLateUpdate.Invoke(); }
    void OnGUI() override { OnGUIUpdate.Invoke(); }
    void OnApplicationQuit() override { OnApplicationExit.Invoke(); }
};
