/*
 * Reuses nodes by pool name. NodePoolMgr creates a pool on the first Get of a name; ObjectPool
 * then hands out the longest-parked live node, or a fresh template copy when none waits. Save
 * parks a node under the shared home, so it needs both an existing pool and a home. Nodes are held
 * through Ref, which is tested before use because a node can be destroyed elsewhere.
 */
#include "framework/NodePool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "framework/LoadManager.h"

using engine::Node;
using engine::Ref;

// The second initialiser reads ownedTemplate, so that member has to be declared ahead of
// templateNode.
ObjectPool::ObjectPool(Ref<Node> templateNode, std::unique_ptr<Node> owned)
    : ownedTemplate(std::move(owned)),
      templateNode(ownedTemplate ? Ref<Node>(ownedTemplate.get()) : templateNode) {}

Node& ObjectPool::Get(Node* parent) {
    while (!pool.empty() && !pool.front()) pool.pop_front();  // destroyed while parked
    if (pool.empty()) {
        // The template matters only when nothing is parked.
        if (!templateNode) throw std::runtime_error("the node pool has no template to copy");
        std::unique_ptr<Node> copy = engine::Templates::Copy(*templateNode);
        copy->SetName(templateNode->Name());
        Node& added =
            parent ? parent->Adopt(std::move(copy)) : engine::SceneManager::Active().Adopt(std::move(copy));
        // Remembers copies that are handed out, so Clear reaches them too.
        made.emplace_back(&added);
        return added;
    }
    Node& node = *pool.front();
    pool.pop_front();
    node.SetParent(parent, false);
    return node;
}

void ObjectPool::Save(Node& node, Node& home) {
    node.SetParent(&home, false);
    node.SetWorldPosition({parkedAt, parkedAt});
    // A node saved twice is queued once; otherwise two Get calls could return the same node.
    if (std::find(pool.begin(), pool.end(), Ref<Node>(&node)) == pool.end()) pool.emplace_back(&node);
}

void ObjectPool::Clear() {
    // Save also accepts nodes this pool didn't make, so neither list covers the other.
    for (const Ref<Node>& node : pool)
        if (node) node->Destroy();
    pool.clear();
    for (const Ref<Node>& node : made)
        if (node) node->Destroy();
    made.clear();
}

Node& NodePoolMgr::Get(const std::string& poolName, Node* parent, Node* templateNode) {
    // An existing pool wins, and templateNode is then ignored.
    if (ObjectPool* existing = Find(poolName)) return existing->Get(parent);
    if (templateNode && templateNode->Alive()) {
        CreatePool(poolName, templateNode);
    } else {
        // Without a live template the pool name doubles as the resource path.
        std::unique_ptr<Node> loaded = LoadManager::Inst()->LoadTemplate(poolName);
        CreatePool(poolName, nullptr, std::move(loaded));
    }
    return Find(poolName)->Get(parent);
}

void NodePoolMgr::CreatePool(const std::string& poolName, Node* templateNode, std::unique_ptr<Node> owned) {
    // The first pool of a name stays; a template passed in `owned` is destroyed on return.
    if (Find(poolName)) return;
    poolDic.emplace(poolName, ObjectPool(Ref<Node>(templateNode), std::move(owned)));
}

ObjectPool* NodePoolMgr::Find(const std::string& poolName) {
    const auto found = poolDic.find(poolName);
    return found == poolDic.end() ? nullptr : &found->second;
}

void NodePoolMgr::Save(const std::string& poolName, Node& node) {
    ObjectPool* pool = Find(poolName);
    if (!pool) {
        engine::LogError("找不到对象池：{}", poolName);
        return;
    }
    if (!node.Alive() || node.Destroying()) return;
    if (!home) {
        // Without a home the node would have nowhere out of sight to wait.
        engine::LogError("node pool {}: no home node to park in", poolName);
        return;
    }
    pool->Save(node, *home);
}

namespace {

// Parameters are taken by value because the coroutine outlives its caller's arguments. The action
// runs even when the node died during the wait.
engine::Task<> SaveLater(NodePoolMgr* pools, std::string poolName, Ref<Node> node, float delay,
                         std::function<void()> action) {
    co_await engine::Seconds(delay);
    if (node) pools->Save(poolName, *node);
    if (action) action();
}

}  // namespace

void NodePoolMgr::Save(const std::string& poolName, Node& node, float delay, std::function<void()> action) {
    if (!node.Alive() || node.Destroying()) return;
    // The pools live as long as their home; the delayed return must not outlive either.
    engine::Owner owner = home ? home->AsOwner() : engine::Owner();
    engine::Forget(SaveLater(this, poolName, Ref<Node>(&node), delay, std::move(action)), std::move(owner));
}

void NodePoolMgr::ClearPool(const std::string& poolName) {
    ObjectPool* pool = Find(poolName);
    if (!pool) {
        engine::LogError("找不到对象池：{}", poolName);
        return;
    }
    // The pool and its template stay registered, so a later Get can copy again.
    pool->Clear();
}
