/*
 * Drives components through their life: switching on and off, a first start, a call per moment,
 * and deferred destruction. A component that goes live waits in pendingStart until RunStart has
 * started it, and only then enters the per-moment lists that Run walks. Each component remembers
 * its index in those lists, so leaving one just nulls the entry and counts a hole, and Compact
 * closes the holes when no walk is under way. Destruction is queued first and carried out by
 * FlushDestroyed, so nodes and components stay in place until that call.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

// OnEnable runs before any scheduling, so a component that switches itself off there enters no
// list. One that has already started goes straight back to the moment lists, and Start is not
// called a second time.
void World::GoLive(Component& component) {
    component.live = true;
    component.OnEnable();
    if (!component.live) return;  // switched off again inside OnEnable
    if (component.started) {
        Schedule(component);
    } else {
        pendingStart.emplace_back(&component);
    }
}

// Entries are nulled rather than erased because a Run may be walking the list by index; erasing
// would shift later components and make the walk skip one. OnDisable comes last, when the
// component is already out of every list.
void World::GoIdle(Component& component) {
    component.live = false;
    for (int m = 0; m < static_cast<int>(Moment::Count); ++m) {
        int& slot = component.slots[m];
        if (slot < 0) continue;
        lists[m][static_cast<std::size_t>(slot)] = nullptr;
        ++holes[m];
        slot = -1;
    }
    component.OnDisable();
}

void World::Schedule(Component& component) {
    for (int m = 0; m < static_cast<int>(Moment::Count); ++m) {
        // Skips moments the component has no bit for, and those where it already holds a slot, so
        // it is never listed twice for one moment.
        if (!(component.moments & (1u << m)) || component.slots[m] >= 0) continue;
        // A list that is not walked (the drawing moment while nothing is drawn: headless, minimised)
        // is never compacted after a walk, and would keep a hole for every component that ever went
        // idle; it is compacted here once holes are half of it.
        if (walking[m] == 0 && holes[m] > 0 && holes[m] * 2 >= lists[m].size())
            Compact(static_cast<Moment>(m));
        // The slot is the index the push_back below fills, so it must be read after any
        // compaction. With 10 entries and 5 holes, the list shrinks to 5 and the newcomer gets
        // slot 5.
        component.slots[m] = static_cast<int>(lists[m].size());
        lists[m].push_back(&component);
    }
}

void World::RunStart() {
    // Components that go live during a start wait for the next frame's start.
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart);
    for (auto& ref : batch) {
        Component* component = ref.Get();
        // A component switched off and on again before its start is queued twice; the started
        // check drops the second entry.
        if (!component || component->started || !component->live) continue;
        component->started = true;
        component->Start();
        // Start may have switched the component off, in which case GoLive schedules it later,
        // since started is already set.
        if (component->live) Schedule(*component);
    }
}

void World::Run(Moment moment) {
    const int m = static_cast<int>(moment);
    const unsigned bit = 1u << m;
    auto& list = lists[m];
    ++walking[m];
    // Walks by index and rereads the size, because a callback may append to this list and
    // reallocate it. Components appended during the walk are reached in the same walk.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        if (!component) continue;
        switch (moment) {
            case Moment::Update: component->Update(); break;
            case Moment::LateUpdate: component->LateUpdate(); break;
            case Moment::FixedUpdate: component->FixedUpdate(); break;
            case Moment::GUI: component->OnGUI(); break;
            case Moment::Count: break;
        }
        // The component may have gone idle or been unscheduled by its empty base moment.
        if (list[i] == component && !(component->moments & bit)) {
            list[i] = nullptr;
            component->slots[m] = -1;
            ++holes[m];
        }
    }
    // Walks of one moment can nest, so only the outermost one compacts; an inner compaction would
    // move entries under the outer index.
    --walking[m];
    if (walking[m] == 0 && holes[m] > 0) Compact(moment);
}

// Closes the gaps in place, keeping order, and rewrites each moved component's slot. For A, null,
// B, the entry B moves from slot 2 to 1 and the size becomes 2. Must not run while the moment is
// being walked.
void World::Compact(Moment moment) {
    const int m = static_cast<int>(moment);
    auto& list = lists[m];
    std::size_t kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        component->slots[m] = static_cast<int>(kept);
        list[kept++] = component;
    }
    list.resize(kept);
    holes[m] = 0;
}

void World::RunFixedUpdate() {
    Run(Moment::FixedUpdate);
}
void World::RunUpdate() {
    Run(Moment::Update);
}
void World::RunLateUpdate() {
    Run(Moment::LateUpdate);
}
void World::RunGUI() {
    Run(Moment::GUI);
}

std::size_t World::Scheduled(Moment moment) const {
    const int m = static_cast<int>(moment);
    return lists[m].size() - holes[m];
}

// Counts holes as well, unlike Scheduled.
std::size_t World::Slots(Moment moment) const {
    return lists[static_cast<int>(moment)].size();
}

void World::QueueDestroy(Node& node) {
    node.destroying = true;
    doomedNodes.emplace_back(&node);
}

void World::QueueDestroy(Component& component) {
    if (component.destroying) return;
    component.destroying = true;
    doomedComponents.emplace_back(&component);
}

namespace {

// Only gathers the Alive components, a node's own before those of its children; it changes no
// state itself.
void DisableTree(Node& node, std::vector<Component*>& awoken) {
    for (const auto& component : node.Components())
        if (component->Alive()) awoken.push_back(component.get());
    for (const auto& child : node.Children()) DisableTree(*child, awoken);
}

}  // namespace

namespace {

// An inactive node ends the descent, so nothing below it is visited.
void CollectLive(const Node& node, std::vector<Ref<Component>>& out) {
    if (!node.ActiveInHierarchy()) return;
    for (const auto& component : node.Components())
        if (component->ActiveAndEnabled()) out.emplace_back(component.get());
    for (const auto& child : node.Children()) CollectLive(*child, out);
}

}  // namespace

// Takes a snapshot of references before calling anything, so a callback may change the trees or
// destroy components without upsetting the iteration. Components that go live during the calls are
// not included.
template <class Call>
void World::ForEachLive(Call call) {
    std::vector<Ref<Component>> all;
    for (Scene* scene : SceneManager::Loaded())
        for (const auto& root : scene->Roots()) CollectLive(*root, all);
    for (auto& ref : all)
        if (Component* component = ref.Get()) call(*component);
}

void World::FlushDestroyed() {
    // OnDisable and OnDestroy may queue further destruction. Each round swaps the queues out
    // before walking them, and the loop repeats until both stay empty.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(doomedComponents);
        for (auto& ref : components) {
            Component* component = ref.Get();
            if (!component) continue;
            // Going idle first clears the list entries, which would otherwise dangle once the
            // component is erased below, and puts OnDisable before OnDestroy.
            if (component->live) GoIdle(*component);
            if (component->awoken) component->OnDestroy();
            Node& node = component->GetNode();
            auto& owned = node.components;
            const auto at =
                std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == component; });
            if (at != owned.end()) owned.erase(at);
        }

        std::vector<Ref<Node>> nodes;
        nodes.swap(doomedNodes);
        for (auto& ref : nodes) {
            Node* node = ref.Get();
            if (!node) continue;
            // Switch the whole subtree off, tell every woken component, then free it.
            node->UpdateActiveInHierarchy(false);
            std::vector<Component*> members;
            DisableTree(*node, members);
            // Held as references because one component's OnDestroy may free another that is still
            // to be told.
            std::vector<Ref<Component>> refs(members.begin(), members.end());
            for (auto& member : refs)
                if (Component* component = member.Get(); component && component->awoken) {
                    // Set before the callback so that a QueueDestroy on this component from inside
                    // it returns at once.
                    component->destroying = true;
                    component->OnDestroy();
                }
            // The callbacks above may have freed the node itself, so it is looked up again before
            // its owner is asked to drop it.
            if (!ref) continue;
            if (Node* parent = node->Parent()) {
                auto& siblings = parent->children;
                const auto at = std::find_if(siblings.begin(), siblings.end(),
                                             [&](const auto& c) { return c.get() == node; });
                if (at != siblings.end()) siblings.erase(at);
            } else if (Scene* scene = node->GetScene()) {
                // A node without a parent is owned by its scene, which hands over ownership here
                // so that the reset frees the subtree.
                scene->Release(*node).reset();
            }
        }
    }
}

void World::BroadcastPause(bool paused) {
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}
void World::BroadcastFocus(bool focused) {
    ForEachLive([focused](Component& c) { c.OnApplicationFocus(focused); });
}
void World::BroadcastQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
