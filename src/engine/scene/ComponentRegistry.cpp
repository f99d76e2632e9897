/*
 * Holds one process-wide table of component types, searchable by name or by type id. Register
 * fills both indexes under one lock, and the lookups take the same lock. The name helpers turn
 * compiler type names into the names that templates write.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <cxxabi.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
    std::mutex lock;
    // Owns the types. Each sits in its own allocation, so the pointers in byId and the references
    // handed out survive later insertions. The transparent comparison lets Find search by
    // string_view without building a string.
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::map<std::type_index, ComponentType*> byId;
};

// Built on first call, because ENGINE_COMPONENT registers from static initializers, whose order
// across source files is unspecified.
Registry& Types() {
    static Registry registry;
    return registry;
}

}  // namespace

const ComponentType& ComponentRegistry::Register(std::type_index id, std::string name,
                                                 std::unique_ptr<Component> (*make)()) {
    Registry& registry = Types();
    const std::lock_guard lock(registry.lock);
    // Of looks up and registers under separate locks, so another thread may have added the type in
    // between; the first entry then wins and the new name is ignored.
    if (const auto known = registry.byId.find(id); known != registry.byId.end()) return *known->second;
    // Two classes of one name in different namespaces: the second is known by its qualified name
    // ("Test::PopUpWinView"), which templates can use as well.
    if (registry.byName.contains(name)) name = QualifiedName(id.name());
    auto type = std::make_unique<ComponentType>(ComponentType{name, id, make});
    ComponentType& stored = *type;
    registry.byName.emplace(name, std::move(type));
    registry.byId.emplace(id, &stored);
    return stored;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    Registry& registry = Types();
    const std::lock_guard lock(registry.lock);
    const auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : found->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index id) {
    Registry& registry = Types();
    const std::lock_guard lock(registry.lock);
    const auto found = registry.byId.find(id);
    return found == registry.byId.end() ? nullptr : found->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    Registry& registry = Types();
    const std::lock_guard lock(registry.lock);
    std::vector<std::string> names;
    for (const auto& [name, type] : registry.byName) names.push_back(name);
    return names;
}

std::string ComponentRegistry::QualifiedName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // A name that cannot be demangled is used as it stands.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);  // NOLINT: the demangler hands back a malloc'ed string
    return name;
}

std::string ComponentRegistry::ShortName(const char* mangled) {
    const std::string name = QualifiedName(mangled);
    // Drop template arguments' namespaces last: "a::b::Foo" -> "Foo".
    const auto open = name.find('<');
    // Searching back from the '<' ignores qualifiers inside template arguments: "a::Foo<b::Bar>"
    // gives "Foo<b::Bar>".
    const auto colon = name.rfind("::", open == std::string::npos ? std::string::npos : open);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
