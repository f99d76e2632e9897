/*
 * Sets up the class-object pool and the named node pools, trims the former on a timer and forwards
 * the static spawn and despawn calls to the latter. Those calls use nodePool directly, so Awake
 * must have run first.
 */
#include "framework/PoolManager.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "framework/HeapObjectPool.h"
#include "framework/LifeCycle.h"

ENGINE_COMPONENT(PoolManager);
STARTUP_SLOT(PoolManager, [] { return std::optional(LifeObject::Of(PoolManager::Inst())); });

void PoolManager::Awake() {
    Init();
}

void PoolManager::Init() {
    classObjectPool = std::make_unique<ClassObjectPool>();
    nodePool = std::make_unique<NodePoolMgr>();
    // Idle nodes are parked under this manager's own node, so the home is set before one can be
    // returned.
    nodePool->SetHome(GetNode());
    const double now = engine::Time::GameTime();
    ReleaseClassObjectNextRunTime = now;
    ReleaseAssetNextRunTime = now;
    InitClassReside();
}

void PoolManager::InitClassReside() {
    // The request objects set their own count in the server row.
    SetClassObjectResideCount<SODict>(3);
}

void PoolManager::OnUpdate() {
    const double now = engine::Time::GameTime();
    // The next wait counts from the actual trim. With an interval of 60 and a last trim at 100,
    // the first update after 160 trims. With an interval of 0, each update on which game time has
    // advanced does.
    if (now > ReleaseClassObjectNextRunTime + ReleaseClassObjectInterval) {
        ReleaseClassObjectNextRunTime = now;
        ReleaseClassObjectPool();
    }
    if (now > ReleaseAssetNextRunTime + ReleaseAssetInterval) {
        // Assets are held by what uses them and go with it; there is nothing to unload by hand.
        ReleaseAssetNextRunTime = now;
    }
}

void PoolManager::Dispose() {
    classObjectPool->Dispose();
    throw std::logic_error("node pools cannot be disposed of");
}

engine::Node& PoolManager::NodeSpawn(const std::string& poolName, engine::Node* parent, bool /*isUIPre*/) {
    // Without a template node, a new pool loads its template using poolName as the path.
    return Inst()->nodePool->Get(poolName, parent);
}

engine::Node& PoolManager::NodeSpawn(const std::string& poolName, engine::Node* templateNode,
                                     engine::Node* parent, bool /*isUIPre*/) {
    return Inst()->nodePool->Get(poolName, parent, templateNode);
}

void PoolManager::NodeDespawn(const std::string& path, engine::Node& node) {
    Inst()->nodePool->Save(path, node);
}

void PoolManager::NodeDespawn(const std::string& path, engine::Node& node, float delay,
                              std::function<void()> action) {
    Inst()->nodePool->Save(path, node, delay, std::move(action));
}
