#pragma once
// The per-frame tick that features register plain handlers with. It lives on the game manager's node;
// while no tick exists, registrations are ignored and must be made again later.

#include "engine/scene/Node.h"
#include "engine/task/EveryUpdate.h"
#include "framework/ActionMgr.h"
#include "framework/Singletons.h"

using GameUpdate = Handler<>;

class ObservableMgr : public SceneSingleton<ObservableMgr> {
public:
    /// Adds a tick to `node` unless one already exists in the loaded scenes.
    static void Init(engine::Node& node);
    /// Adds or removes a handler on the current tick; without one, nothing happens.
    static void RegisterRefreshUpdateFun(const GameUpdate& handler);
    static void RemoveRefreshUpdateFun(const GameUpdate& handler);

    void RegisterUpdateFun(const GameUpdate& handler) { _gameUpdate.Add(handler); }
    void RemoveUpdateFun(const GameUpdate& handler) { _gameUpdate.Remove(handler); }
    /// Runs the handlers once.
    void UpdateBase() { _gameUpdate.Execute(); }

protected:
    void Start() override;

private:
    ActionMgr<> _gameUpdate;
    engine::Subscription tick;  // ends with the component
};
