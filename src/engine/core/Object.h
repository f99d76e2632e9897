#pragma once
// Liveness of engine objects. Every node and component carries a life token; weak handles and owned
// callbacks (tasks, tweens, listeners, requests) check it, so nothing runs on an object that is gone.

#include <memory>

namespace engine {

/// Shared flag that reads false once its object has been destroyed.
struct Life {
    bool alive = true;
};

/// What a callback belongs to: it must not run once the owner has died. A default owner never dies.
class Owner {
public:
    Owner() = default;
    explicit Owner(std::weak_ptr<const Life> life) : life(std::move(life)), bound(true) {}

    /// True while the owner lives (always true for an unbound owner).
    bool Alive() const {
        if (!bound) return true;
        const auto strong = life.lock();
        return strong && strong->alive;
    }

private:
    std::weak_ptr<const Life> life;
    bool bound = false;
};

/// Base of everything that has a life in the scene: nodes and components.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life->alive = false; }

    /// The token that handles and owned callbacks watch.
    Owner AsOwner() const { return Owner(life); }
    const std::shared_ptr<Life>& LifeToken() const { return life; }
    /// False once destruction has been asked for; the object itself goes at the end of the frame.
    bool Alive() const { return life->alive; }

protected:
    /// Marks the object dead for every handle at once, before it is freed.
    void MarkDead() { life->alive = false; }

private:
    std::shared_ptr<Life> life = std::make_shared<Life>();
};

/// Weak handle to a node or component: reads as null after destruction.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
        : ptr(object), life(object ? std::weak_ptr<Life>(object->LifeToken()) : std::weak_ptr<Life>()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        const auto strong = life.lock();
        return strong && strong->alive ? ptr : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* ptr = nullptr;
    std::weak_ptr<Life> life;
};

}  // namespace engine
