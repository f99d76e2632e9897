#pragma once
// The calls that a row makes into a later one (hide the banner, record a link tap, pay a guide task,
// count a served customer for the guide) go through slots: std::function members of a small set that
// the lower row declares and `app/` fills at start-up. Every set registers here, from its own
// translation unit, and the game refuses to start while any slot of any set is empty: a call that
// must reach a later row cannot ship unwired. A slot has no default of its own; tests may put fakes in.
//
// A set of slots is a struct of std::function members, described with BOOST_DESCRIBE_STRUCT and
// registered with `Wiring::Declare("Name", Getter)`. A member left out of the description does not
// compile. A lone slot (a static std::function) registers with `Wiring::DeclareSlot`.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/task/Task.h"

namespace Wiring {

/// What the registry can do with one set of slots.
struct SetOps {
    std::function<void(std::vector<std::string>& missing)> probe;  // adds the names of empty slots
    std::function<void()> idle;  // fills each empty slot with one that does nothing (tests)
};

/// Registers a set of slots under `name`; returns true so that a namespace-scope constant can hold it.
bool Register(std::string_view name, SetOps ops);

/// The slots that nothing fills, as "Set.member", in registration order. Empty: all are wired.
std::vector<std::string> Missing();

/// The registered sets' names.
std::vector<std::string> Sets();

/// Fills every empty slot with one that does nothing and answers a default value: for the tests of one
/// part, which run without the rest of the game. The game never calls it.
void IdleAll();

namespace detail {

template <class R, class... A>
void Idle(std::function<R(A...)>& slot) {
    if (slot) return;
    if constexpr (std::is_same_v<R, engine::Task<>>)
        slot = [](A...) -> engine::Task<> { co_return; };  // done at once
    else
        slot = [](A...) { return R(); };
}

}  // namespace detail

/// Registers a described struct of slots reached through `get` (its function-local instance).
template <class Slots>
bool Declare(std::string_view name, Slots& (*get)()) {
    using Members = boost::describe::describe_members<Slots, boost::describe::mod_public>;
    // Every member is a slot and every slot is described: a member missing from the description would
    // go unchecked, so the struct's size must be that of its described slots.
    static_assert(sizeof(Slots) == boost::mp11::mp_size<Members>::value * sizeof(std::function<void()>),
                  "every member of a set of slots is a std::function named in its BOOST_DESCRIBE_STRUCT");
    SetOps ops;
    ops.probe = [set = std::string(name), get](std::vector<std::string>& missing) {
        const Slots& slots = get();
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if (!(slots.*member.pointer)) missing.push_back(set + "." + member.name);
        });
    };
    ops.idle = [get] {
        Slots& slots = get();
        boost::mp11::mp_for_each<Members>([&](auto member) { detail::Idle(slots.*member.pointer); });
    };
    return Register(name, std::move(ops));
}

/// Registers one slot that lives on its own.
template <class Function>
bool DeclareSlot(std::string_view name, Function& slot) {
    SetOps ops;
    ops.probe = [label = std::string(name), &slot](std::vector<std::string>& missing) {
        if (!slot) missing.push_back(label);
    };
    ops.idle = [&slot] { detail::Idle(slot); };
    return Register(name, std::move(ops));
}

}  // namespace Wiring
