/*
 * Steps an interpreted enumerator from host code by calling its methods by name and reading their
 * results as text. Call carries the whole path; a dead domain, a zero handle or a failed call
 * gives none, which MoveNext turns into false.
 */
#include "hotupdate/RoutineAdapter.h"

RoutineAdapter::RoutineAdapter(std::uint32_t instanceHandle, std::weak_ptr<InterpreterDomain> owner)
    : instance(instanceHandle), domain(std::move(owner)) {}

RoutineAdapter::~RoutineAdapter() {
    // ReleaseInstance is static, so the handle is freed even when the domain has already gone.
    if (instance) InterpreterDomain::ReleaseInstance(instance);
}

std::optional<std::string> RoutineAdapter::Call(Member& member) {
    const auto live = domain.lock();
    if (!live || !instance) return std::nullopt;
    if (auto result = live->CallInstanceText(instance, member.name, member.own)) return result;
    if (member.own.method) return std::nullopt;  // it has the method, and the call failed
    // An explicit interface implementation carries the qualified name, so this second lookup finds
    // what the plain name missed.
    return live->CallInstanceText(instance, member.qualified, member.explicitOne);
}

std::optional<std::string> RoutineAdapter::Current() {
    return Call(current);
}

bool RoutineAdapter::MoveNext() {
    // A boxed true has the text form "True"; "False", an empty text and none all compare unequal
    // and end the routine.
    return Call(moveNext) == std::optional<std::string>("True");
}

void RoutineAdapter::Reset() {
    Call(reset);
}

void RoutineAdapter::Dispose() {
    Call(dispose);
}

std::string RoutineAdapter::ToString() const {
    const auto live = domain.lock();
    return live && instance ? live->InstanceText(instance) : "RoutineAdapter";
}
