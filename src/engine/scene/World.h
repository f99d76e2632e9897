#pragma once
// The schedule of every live component: who still needs its start, who takes part in which per-frame
// moment, and what is to be destroyed at the end of the frame. Lists are walked by index and re-read
// each step, so components may be added, disabled or destroyed from inside any callback.

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;

class World {
public:
    static World& Get();

    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunGUI();
    /// Destroys what was asked for during the frame (and whatever that destruction asks for).
    void FlushDestroyed();

    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    /// Number of components waiting in each moment list (for tests and the FPS overlay).
    std::size_t Scheduled(Moment moment) const;
    /// Length of a moment's list, holes left by idle components included (they are compacted away).
    std::size_t Slots(Moment moment) const;

private:
    friend class Node;
    friend class Component;

    void GoLive(Component& component);
    void GoIdle(Component& component);
    void Schedule(Component& component);
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void Run(Moment moment);
    void Compact(Moment moment);
    template <class Call>
    void ForEachLive(Call call);

    std::vector<Component*> lists[static_cast<int>(Moment::Count)];
    std::size_t holes[static_cast<int>(Moment::Count)] = {};
    int walking[static_cast<int>(Moment::Count)] = {};
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace engine
