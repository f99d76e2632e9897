/*
 * Keeps one sorted list of the enabled components and walks it for each signal of the runtime.
 * Enabling adds a component and disabling removes it; the list holds plain pointers and owns
 * nothing, so a component has to leave before it is destroyed.
 */
#include "framework/BehaviourManager.h"

#include <algorithm>

#include "framework/BehaviourRuntime.h"

namespace {

std::vector<BehaviourExtend*> mlist;
bool isInit = false;

// Walks by index up to the current length, so members may leave or join during the calls.
template <class Call>
void ForEach(Call call) {
    for (std::size_t i = 0; i < mlist.size(); ++i) call(*mlist[i]);
}

}  // namespace

// A subclass that overrides this must call it, or it does not join the list.
void BehaviourExtend::OnEnable() {
    BehaviourManager::Add(*this);
}

void BehaviourExtend::OnDisable() {
    BehaviourManager::Remove(*this);
}

void BehaviourManager::Init() {
    if (isInit) return;
    // Without this flag each Add would hook the signals again and members would be called several
    // times a frame.
    isInit = true;
    BehaviourRuntime& runtime = *BehaviourRuntime::Inst();
    runtime.OnUpdate.AddListener([] { ForEach([](BehaviourExtend& e) { e.UpdateEx(); }); });
    runtime.OnFixedUpdate.AddListener([] { ForEach([](BehaviourExtend& e) { e.FixedUpdateEx(); }); });
    runtime.OnLateUpdate.AddListener([] { ForEach([](BehaviourExtend& e) { e.LateUpdateEx(); }); });
    runtime.OnGUIUpdate.AddListener([] { ForEach([](BehaviourExtend& e) { e.OnGUIEx(); }); });
}

void BehaviourManager::Add(BehaviourExtend& ext) {
    Init();
    if (std::find(mlist.begin(), mlist.end(), &ext) != mlist.end()) return;
    mlist.push_back(&ext);
    // Sorting happens only here, so a callLevel changed later takes effect when another component
    // joins.
    std::sort(mlist.begin(), mlist.end(),
              [](const BehaviourExtend* a, const BehaviourExtend* b) { return Compare(*a, *b) < 0; });
}

void BehaviourManager::Remove(BehaviourExtend& ext) {
    Init();
    std::erase(mlist, &ext);
}

int BehaviourManager::Compare(const BehaviourExtend& a, const BehaviourExtend& b) {
    return a.callLevel > b.callLevel ? 1 : a.callLevel < b.callLevel ? -1 : 0;
}

const std::vector<BehaviourExtend*>& BehaviourManager::List() {
    return mlist;
}
