/*
 * Raises the plain update signal before the one carrying the duration.
 */
#include "framework/BehaviourRuntime.h"

#include "engine/core/Time.h"

ENGINE_COMPONENT(BehaviourRuntime);

void BehaviourRuntime::Update() {
    OnUpdate.Invoke();
    OnUpdateExpend.Invoke(engine::Time::DeltaTime());
}
