#pragma once
// Value names of described enumerations, for the places where a name travels outside the program:
// request parameters, clip names, keys of hand-written files.

#include <optional>
#include <string_view>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

/// The value's name; the first name when several share the value; empty for a value without one.
template <class E>
std::string_view EnumName(E value) {
    std::string_view name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        if (name.empty() && d.value == value) name = d.name;
    });
    return name;
}

/// The value of that exact name (case matters), or nothing.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    std::optional<E> value;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        if (!value && name == d.name) value = d.value;
    });
    return value;
}
