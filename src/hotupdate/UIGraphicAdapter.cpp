/*
 * Registers the graphic as a component and owns one strong interpreter handle at a time, freed on
 * relinking or destruction.
 */
#include "hotupdate/UIGraphicAdapter.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(UIGraphicAdapter);

UIGraphicAdapter::~UIGraphicAdapter() {
    if (instance) InterpreterDomain::ReleaseInstance(instance);
}

void UIGraphicAdapter::Link(std::uint32_t instanceHandle, std::weak_ptr<InterpreterDomain> owner) {
    // Linking the same handle again must not free it, since it stays in use.
    if (instance && instance != instanceHandle) InterpreterDomain::ReleaseInstance(instance);
    instance = instanceHandle;
    domain = std::move(owner);
}
