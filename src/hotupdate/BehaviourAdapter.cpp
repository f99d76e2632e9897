#include "hotupdate/BehaviourAdapter.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(BehaviourAdapter);

BehaviourAdapter::~BehaviourAdapter() {
    if (instance) InterpreterDomain::ReleaseInstance(instance);
}

void BehaviourAdapter::Link(std::uint32_t instanceHandle, std::weak_ptr<InterpreterDomain> owner) {
    instance = instanceHandle;
    domain = std::move(owner);
}

bool BehaviourAdapter::Call(const char* name, InterpreterDomain::MethodCache& cache) {
    const auto live = domain.lock();
    return live && instance && live->CallInstance(instance, name, cache);
}

std::string BehaviourAdapter::ToString() const {
    const auto live = domain.lock();
    return live && instance ? live->InstanceText(instance) : "BehaviourAdapter";
}

void BehaviourAdapter::Start() {
    Call("Start", startMethod);
}

void BehaviourAdapter::Update() {
    // A class without Update costs nothing per frame: the base version takes the adaptor off the
    // frame's list.
    if (!Call("Update", updateMethod) && updateMethod.looked && !updateMethod.method) Component::Update();
}

void BehaviourAdapter::OnDestroy() {
    Call("OnDestroy", destroyMethod);
}

void BehaviourAdapter::OnPointerDown(engine::PointerEvent&) {
    Call("OnPointerDown", pointerDownMethod);
}
