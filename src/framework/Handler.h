#pragma once
// A callable with an identity, so that the same handler can be found again to be removed: a member
// function on an object (the same pair is the same handler), a plain function, or any callable under
// an explicit key. A member handler on a scene object is skipped once that object is gone.

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

template <class... Args>
class Handler {
public:
    Handler() = default;

    /// `object->method(args...)`.
    template <class C>
    Handler(C* object, void (C::*method)(Args...)) : object(object) {
        static_assert(sizeof(method) <= sizeof(Method));
        std::memcpy(methodBytes.data(), &method, sizeof(method));
        call = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        if constexpr (std::is_base_of_v<engine::Object, C>) owner = object->AsOwner();
    }
    /// A plain function.
    Handler(void (*function)(Args...)) : object(reinterpret_cast<const void*>(function)), call(function) {}
    /// Any callable; handlers with the same `key` and `tag` are the same handler.
    template <class F>
    requires std::is_invocable_v<F&, Args...> Handler(const void* key, int tag, F function,
                                                      engine::Owner life = {})
        : object(key), owner(std::move(life)), call(std::move(function)) {
        std::memcpy(methodBytes.data(), &tag, sizeof(tag));
    }

    bool operator==(const Handler& other) const {
        return object == other.object && methodBytes == other.methodBytes;
    }
    explicit operator bool() const { return static_cast<bool>(call); }
    /// False once the object it belongs to is gone.
    bool Alive() const { return owner.Alive(); }
    void operator()(Args... args) const {
        if (owner.Alive()) call(std::forward<Args>(args)...);
    }

private:
    struct Probe {};
    using Method = void (Probe::*)();
    const void* object = nullptr;
    std::array<unsigned char, sizeof(Method)> methodBytes{};
    engine::Owner owner;
    std::function<void(Args...)> call;
};
