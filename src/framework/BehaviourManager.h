#pragma once
// Components that want their per-frame calls in a set order: each BehaviourExtend is called through
// the runtime's signals in ascending callLevel (equal levels in no set order).

#include <vector>

#include "engine/scene/Component.h"

class BehaviourExtend : public engine::Component {
public:
    int callLevel = 1;

    void UpdateEx() { OnUpdate(); }
    void FixedUpdateEx() { OnFixedUpdate(); }
    void LateUpdateEx() { OnLateUpdate(); }
    void OnGUIEx() { OnGUIUpdate(); }

    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnGUIUpdate() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

namespace BehaviourManager {

/// Joins the list (once) and sorts it by callLevel.
void Add(BehaviourExtend& ext);
void Remove(BehaviourExtend& ext);
/// The first time only: hangs the manager on the runtime's signals, making the runtime.
void Init();
/// 1 when a's level is greater, -1 when smaller, 0 when equal.
int Compare(const BehaviourExtend& a, const BehaviourExtend& b);
/// The members in call order.
const std::vector<BehaviourExtend*>& List();

}  // namespace BehaviourManager
