#pragma once
// The pools of the game: plain objects recycled by type, and named pools of scene nodes parked under
// this manager's node while idle. Made during start-up.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "framework/ClassObjectPool.h"
#include "framework/NodePool.h"
#include "framework/Singletons.h"

class PoolManager : public AutoSingleton<PoolManager> {
public:
    NodePoolMgr& GetNodePool() { return *nodePool; }

    int ReleaseClassObjectInterval = 0;        // seconds between trims of the class pool
    double ReleaseClassObjectNextRunTime = 0;  // game time of the last trim
    int ReleaseAssetInterval = 0;              // seconds between unloads of unused assets
    double ReleaseAssetNextRunTime = 0;

    template <class T>
    std::unique_ptr<T> DequeueClassObject() {
        return classObjectPool->Dequeue<T>();
    }
    template <class T>
    void EnqueueClassObject(std::unique_ptr<T> object) {
        classObjectPool->Enqueue(std::move(object));
    }
    /// The same under a second lock, for callers that share one object pool across threads.
    template <class T>
    std::unique_ptr<T> DequeueVarObject() {
        const std::lock_guard lock(m_VarObjectLock);
        return classObjectPool->Dequeue<T>();
    }
    template <class T>
    void EnqueueVarObject(std::unique_ptr<T> object) {
        const std::lock_guard lock(m_VarObjectLock);
        classObjectPool->Enqueue(std::move(object));
    }
    template <class T>
    void SetClassObjectResideCount(int count) {
        classObjectPool->SetResideCount<T>(count);
    }
    void ReleaseClassObjectPool() { classObjectPool->Release(); }
    /// Trims the class pool and unloads unused assets when their intervals have passed.
    void OnUpdate();
    /// Empties the class pool; node pools cannot be disposed of and throw.
    void Dispose();

    /// A node from the pool named by its template path, under `parent`. Our nodes have no depth axis,
    /// so a UI prefab needs nothing further.
    static engine::Node& NodeSpawn(const std::string& poolName, engine::Node* parent = nullptr,
                                   bool isUIPre = false);
    static engine::Node& NodeSpawn(const std::string& poolName, engine::Node* templateNode,
                                   engine::Node* parent, bool isUIPre = false);
    static void NodeDespawn(const std::string& path, engine::Node& node);
    static void NodeDespawn(const std::string& path, engine::Node& node, float delay,
                            std::function<void()> action = {});

protected:
    void Awake() override;

private:
    void Init();
    void InitClassReside();

    std::unique_ptr<ClassObjectPool> classObjectPool;
    std::unique_ptr<NodePoolMgr> nodePool;
    std::mutex m_VarObjectLock;  // taken before the class pool's own lock
};
