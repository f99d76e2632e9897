#pragma once
// The three ways a manager is reached from anywhere. A NormalSingleton is a plain object made on first
// use; a SceneSingleton is a component placed in a scene that registers itself when it wakes; an
// AutoSingleton is a component made on first use on a node of its own that survives scene loads.
// Every Inst() is a pointer: only NormalSingleton of a component type and an absent SceneSingleton
// give null.

#include <memory>
#include <mutex>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

/// A plain manager made with its parameterless constructor the first time it is asked for. The
/// per-type lock is taken on every call, so it may be reached from any thread.
template <class T>
class NormalSingleton {
public:
    static T* Inst() {
        const std::lock_guard lock(single);
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            // A component lives on a node; it cannot be made and kept as a plain object.
            engine::LogError("{} is a component type: make it a SceneSingleton", typeid(T).name());
            return nullptr;
        } else {
            if (!_single) _single.reset(new T());
            return _single.get();
        }
    }

protected:
    NormalSingleton() = default;

private:
    static inline std::mutex single;
    static inline std::unique_ptr<T> _single;
};

/// A component whose instance is the first of its type to wake. A later one neither replaces it nor
/// is destroyed; destroying any component of the type clears the stored instance, so after a second
/// one goes, Inst() is null until another wakes. Subclasses that override Awake or OnDestroy call
/// these versions.
template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Inst() { return instance.Get(); }
    static void SetInst(T* value) { instance = value; }

protected:
    void Awake() override {
        if (!instance) instance = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (instance) instance = nullptr;
    }

private:
    static inline engine::Ref<T> instance;
};

/// A component made on first use, on a persistent node named after the type. A destroyed one is made
/// again by the next Inst(). The component wakes before Inst() returns.
template <class T>
class AutoSingleton : public engine::Component {
public:
    static T* Inst() {
        if (!_single) {
            engine::Node& node = engine::SceneManager::Active().AddRoot(
                engine::ComponentRegistry::ShortName(typeid(T).name()));
            node.MarkPersistent();
            _single = &node.AddComponent<T>();
        }
        return _single.Get();
    }

private:
    static inline engine::Ref<T> _single;
};
