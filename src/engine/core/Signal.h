#pragma once
// A list of listeners to call when something happens (a click, a value change). Each listener may
// belong to an owner and is skipped once the owner is gone; listeners may be added or removed while
// the signal is being raised.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; the returned number removes it.
    int AddListener(Listener listener, Owner owner = {}) {
        const int id = ++lastId;
        listeners->push_back({id, std::move(listener), std::move(owner)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(*listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners->clear(); }
    std::size_t Count() const { return listeners->size(); }

    void Invoke(Args... args) const {
        // A copy, so that listeners can change the list; `listeners` stays valid if the signal's
        // owner is destroyed by a listener.
        const auto keep = listeners;
        const std::vector<Entry> now = *keep;
        for (const Entry& entry : now)
            if (entry.owner.Alive()) entry.call(args...);
    }

private:
    struct Entry {
        int id;
        Listener call;
        Owner owner;
    };
    std::shared_ptr<std::vector<Entry>> listeners = std::make_shared<std::vector<Entry>>();
    int lastId = 0;
};

}  // namespace engine
