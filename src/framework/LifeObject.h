#pragma once
// The two life-cycle phases and what an object joins them by. INIT is one-time set-up, UPDATE is
// frame-counted work. Objects handed to the life cycle are of any type; a LifeObject records which
// phase interfaces one implements, whether it is a scene object that may die, and keeps alive an
// object that nobody else owns.

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

enum class LifeName { INIT = 0, UPDATE = 1 };

/// One-time set-up, run in the order of the INIT list.
class IInit {
public:
    virtual ~IInit() = default;
    virtual void Init() = 0;
};

/// Frame-counted work: UpdateFun runs once every UpdateTimes() + 1 frames, counted in Times.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual int Times() const = 0;
    virtual void SetTimes(int value) = 0;
    virtual int UpdateTimes() const = 0;
    virtual void UpdateFun() = 0;
};

/// An object as the life cycle sees it.
struct LifeObject {
    const void* identity = nullptr;  // the object's address; the same object joins a list once
    IInit* init = nullptr;
    IUpdate* update = nullptr;
    engine::Owner owner;          // scene objects: skipped once destroyed
    std::shared_ptr<void> owned;  // objects made only for the life cycle

    bool Alive() const { return identity && owner.Alive(); }

    /// An object that lives elsewhere (a singleton).
    template <class T>
    static LifeObject Of(T* object) {
        LifeObject life;
        if (!object) return life;
        if constexpr (std::is_polymorphic_v<T>) {
            life.identity = dynamic_cast<const void*>(object);
            life.init = dynamic_cast<IInit*>(object);
            life.update = dynamic_cast<IUpdate*>(object);
        } else {
            life.identity = object;
        }
        if constexpr (std::is_base_of_v<engine::Object, T>) life.owner = object->AsOwner();
        return life;
    }
    /// An object the life cycle keeps alive.
    template <class T>
    static LifeObject Owned(std::shared_ptr<T> object) {
        LifeObject life = Of(object.get());
        life.owned = std::move(object);
        return life;
    }
};
