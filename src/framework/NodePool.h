#pragma once
// Named pools of scene nodes made from templates (tips, customers, fly-in items). A taken node is put
// where the caller asks; a returned node is parked, still active, under the pool's home node far out
// of sight instead of being destroyed. A node returned twice is queued once. Main thread only.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

/// One named pool.
class ObjectPool {
public:
    /// Where parked nodes wait, on every world axis.
    static constexpr float parkedAt = 1e9f;

    /// `templateNode` is copied for new members; `owned` keeps a template loaded for the pool alive.
    ObjectPool(engine::Ref<engine::Node> templateNode, std::unique_ptr<engine::Node> owned);

    /// The oldest idle node, or a new copy of the template named like it. It goes under `parent` (a
    /// root of the active scene when null) keeping its local place. Throws without a template.
    engine::Node& Get(engine::Node* parent);
    /// Parks the node under `home` (local place kept), moves it far away and queues it as idle.
    void Save(engine::Node& node, engine::Node& home);

    const std::deque<engine::Ref<engine::Node>>& Pool() const { return pool; }
    const std::deque<engine::Ref<engine::Node>>& _Pool() const { return made; }
    /// Destroys the idle nodes and then every node the pool ever made, also those in use.
    void Clear();

private:
    std::unique_ptr<engine::Node> ownedTemplate;
    engine::Ref<engine::Node> templateNode;
    std::deque<engine::Ref<engine::Node>> pool;  // idle, oldest first
    std::deque<engine::Ref<engine::Node>> made;  // every node made
};

/// The pools by name, with their shared home node.
class NodePoolMgr {
public:
    /// A node from the pool `poolName`; a new pool takes `templateNode` when it is alive, else the
    /// template loaded by that path through LoadManager (from the bundles once the hot update runs). A path
    /// that loads nothing makes a pool that cannot give nodes.
    engine::Node& Get(const std::string& poolName, engine::Node* parent,
                      engine::Node* templateNode = nullptr);
    void CreatePool(const std::string& poolName, engine::Node* templateNode,
                    std::unique_ptr<engine::Node> owned = {});
    /// Parks a live node in its pool; an unknown pool name is logged and the node stays where it is.
    void Save(const std::string& poolName, engine::Node& node);
    /// After `delay` seconds of game time; `action` runs afterwards even when the node died meanwhile,
    /// but neither happens for a node already gone.
    void Save(const std::string& poolName, engine::Node& node, float delay,
              std::function<void()> action = {});
    void ClearPool(const std::string& poolName);
    ObjectPool* Find(const std::string& poolName);

    /// Where parked nodes go (the pool manager's node).
    void SetHome(engine::Node& node) { home = &node; }

private:
    std::map<std::string, ObjectPool, std::less<>> poolDic;
    engine::Ref<engine::Node> home;
};
