#pragma once
// The host side of an interpreted component: a scene component that holds the interpreted instance
// and calls its moments by name (Awake, Start, Update, OnDestroy, OnPointerDown) when the
// interpreted class declares them. Node.AddComponent<T> of an interpreted T puts one on the node;
// Node.GetComponent<T> finds it again by the instance's exact type.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "hotupdate/InterpreterDomain.h"

class BehaviourAdapter : public engine::Component, public engine::PointerHandler {
public:
    ~BehaviourAdapter() override;

    /// Links the adaptor with its interpreted instance (a strong handle it releases at the end).
    void Link(std::uint32_t instanceHandle, std::weak_ptr<InterpreterDomain> owner);
    std::uint32_t Instance() const { return instance; }
    /// The interpreted type's text form, or its full name.
    std::string ToString() const;
    /// Runs the wake step (the redirection does it right after linking).
    void RunAwake() { Call("Awake", awakeMethod); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEvent&) override;

private:
    bool Call(const char* name, InterpreterDomain::MethodCache& cache);

    std::uint32_t instance = 0;
    std::weak_ptr<InterpreterDomain> domain;
    InterpreterDomain::MethodCache awakeMethod, startMethod, updateMethod, destroyMethod, pointerDownMethod;
};
