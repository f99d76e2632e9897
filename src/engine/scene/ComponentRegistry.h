#pragma once
// The component types that templates can name. A type joins by ENGINE_COMPONENT(Type) in its source
// file, or the first time code adds it to a node; templates and copies make components by name.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

struct ComponentType {
    std::string name;  // as templates write it: the class name without namespaces
    std::type_index id;
    std::unique_ptr<Component> (*make)() = nullptr;  // null when the type needs constructor arguments
};

namespace ComponentRegistry {

/// Registers a type under a name; a name taken by another type is an error and keeps the first.
const ComponentType& Register(std::type_index id, std::string name, std::unique_ptr<Component> (*make)());
/// By the name templates use; null when unknown.
const ComponentType* Find(std::string_view name);
const ComponentType* Find(std::type_index id);
/// Every registered name, sorted (for the bake step's checks).
std::vector<std::string> Names();
/// "engine::ui::Image" -> "Image".
std::string ShortName(const char* mangled);
/// The demangled name with its namespaces: "engine::ui::Image".
std::string QualifiedName(const char* mangled);

template <class T>
const ComponentType& Of() {
    static const ComponentType& type = []() -> const ComponentType& {
        if (const ComponentType* known = Find(std::type_index(typeid(T)))) return *known;
        std::unique_ptr<Component> (*make)() = nullptr;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        return Register(std::type_index(typeid(T)), ShortName(typeid(T).name()), make);
    }();
    return type;
}

}  // namespace ComponentRegistry

}  // namespace engine

/// Makes a component type known to templates by its class name.
#define ENGINE_COMPONENT(Type)                                                      \
    [[maybe_unused]] static const ::engine::ComponentType& engineComponent_##Type = \
        ::engine::ComponentRegistry::Of<Type>()
