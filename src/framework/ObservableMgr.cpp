/*
 * Runs the registered handlers once per engine update, from one component that Init adds only when
 * no loaded scene has one yet.
 */
#include "framework/ObservableMgr.h"

#include "engine/scene/Scene.h"

ENGINE_COMPONENT(ObservableMgr);

void ObservableMgr::Init(engine::Node& node) {
    for (engine::Scene* scene : engine::SceneManager::Loaded())
        for (const auto& root : scene->Roots())
            if (root->GetComponentInChildren<ObservableMgr>()) return;
    node.AddComponent<ObservableMgr>();
}

void ObservableMgr::RegisterRefreshUpdateFun(const GameUpdate& handler) {
    if (ObservableMgr* tick = Inst()) tick->RegisterUpdateFun(handler);
}

void ObservableMgr::RemoveRefreshUpdateFun(const GameUpdate& handler) {
    if (ObservableMgr* tick = Inst()) tick->RemoveUpdateFun(handler);
}

void ObservableMgr::Start() {
    // Handlers added before Start wait in _gameUpdate until this subscription begins.
    tick = engine::EveryUpdate([this] { _gameUpdate.Execute(); }, AsOwner());
}
