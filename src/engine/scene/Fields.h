#pragma once
// The fields of a component as templates and copies see them. A component lists them in Describe:
//
//     void Describe(Fields& f) override { f("sprite", sprite)("color", color)("fill", fillAmount); }
//
// Loaders fill them from JSON, the copier carries them from one component to another (remapping
// references inside the copied tree), and the bake step checks templates against them.

#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {

class Node;
class Component;
class Sprite;

/// An enumeration field by its value names (Boost.Describe).
struct EnumField {
    void* target;
    int (*get)(const void*);
    void (*set)(void*, int);
    std::span<const std::pair<const char*, int>> names;
};

/// A reference to a component of some type.
struct ComponentField {
    void* target;
    Component* (*get)(const void*);
    bool (*set)(void*, Component*);  // false when the component is not of the field's type
};

/// A list of component references.
struct ComponentListField {
    void* target;
    std::size_t (*size)(const void*);
    Component* (*get)(const void*, std::size_t);
    void (*resize)(void*, std::size_t);
    bool (*set)(void*, std::size_t, Component*);
};

using FieldRef =
    std::variant<bool*, int*, float*, double*, std::string*, glm::vec2*, glm::vec3*, Color*, Ref<Node>*,
                 Sprite*, std::vector<std::string>*, std::vector<int>*, std::vector<float>*,
                 std::vector<Ref<Node>>*, EnumField, ComponentField, ComponentListField>;

namespace detail {

template <class E>
std::span<const std::pair<const char*, int>> EnumNames() {
    static const auto names = [] {
        std::vector<std::pair<const char*, int>> list;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
            [&](auto d) { list.emplace_back(d.name, static_cast<int>(d.value)); });
        return list;
    }();
    return names;
}

template <class T>
struct IsRef : std::false_type {
    using Target = void;
};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsRefList : std::false_type {
    using Target = void;
};
template <class T>
struct IsRefList<std::vector<Ref<T>>> : std::true_type {
    using Target = T;
};

template <class T>
FieldRef MakeField(T& value) {
    if constexpr (std::is_enum_v<T>) {
        return EnumField{&value, [](const void* p) { return static_cast<int>(*static_cast<const T*>(p)); },
                         [](void* p, int v) { *static_cast<T*>(p) = static_cast<T>(v); }, EnumNames<T>()};
    } else if constexpr (IsRef<T>::value && !std::is_same_v<typename IsRef<T>::Target, Node>) {
        using Target = typename IsRef<T>::Target;
        return ComponentField{&value,
                              [](const void* p) -> Component* { return static_cast<const T*>(p)->Get(); },
                              [](void* p, Component* c) {
                                  auto* typed = c ? dynamic_cast<Target*>(c) : nullptr;
                                  if (c && !typed) return false;
                                  *static_cast<T*>(p) = typed;
                                  return true;
                              }};
    } else if constexpr (IsRefList<T>::value && !std::is_same_v<typename IsRefList<T>::Target, Node>) {
        using Target = typename IsRefList<T>::Target;
        return ComponentListField{
            &value, [](const void* p) { return static_cast<const T*>(p)->size(); },
            [](const void* p, std::size_t i) -> Component* { return (*static_cast<const T*>(p))[i].Get(); },
            [](void* p, std::size_t n) { static_cast<T*>(p)->resize(n); },
            [](void* p, std::size_t i, Component* c) {
                auto* typed = c ? dynamic_cast<Target*>(c) : nullptr;
                if (c && !typed) return false;
                (*static_cast<T*>(p))[i] = typed;
                return true;
            }};
    } else {
        return &value;
    }
}

}  // namespace detail

class Fields {
public:
    virtual ~Fields() = default;

    template <class T>
    Fields& operator()(const char* name, T& value) {
        Visit(name, detail::MakeField(value));
        return *this;
    }

protected:
    virtual void Visit(const char* name, FieldRef field) = 0;
};

}  // namespace engine
