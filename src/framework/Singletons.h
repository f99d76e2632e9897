#pragma once
// Stand-in for the singleton bases until the framework's own version lands: only what the services
// here use. A plain singleton is made on first use under a lock; an automatic one is a component on a
// persistent node of its own, made again when it has been destroyed.

#include <memory>
#include <mutex>
#include <string>

#include <boost/core/demangle.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

template <class T>
class NormalSingleton {
public:
    static T& Inst() {
        const std::lock_guard lock(single);
        if (!_single) _single = std::make_unique<T>();
        return *_single;
    }

private:
    static inline std::mutex single;
    static inline std::unique_ptr<T> _single;
};

template <class T>
class AutoSingleton : public engine::Component {
public:
    static T& Inst() {
        if (!_single) {
            std::string name = boost::core::demangle(typeid(T).name());
            if (const auto colon = name.rfind(':'); colon != std::string::npos) name.erase(0, colon + 1);
            engine::Node& node = engine::SceneManager::Persistent().AddRoot(name);
            node.MarkPersistent();
            _single = &node.AddComponent<T>();
        }
        return *_single.Get();
    }

private:
    static inline engine::Ref<T> _single;
};
