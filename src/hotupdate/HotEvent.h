#pragma once
// An event of the interpreter bridge: a list of handlers that any thread may add to or remove from
// while the main thread raises it. Changes swap the whole list by compare-and-swap, so a raise works
// on a stable copy and no lock is held while handlers run.

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

template <class... Args>
class HotEvent {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler; the id removes it again.
    int Add(Handler handler) {
        const int id = nextId.fetch_add(1);
        Change([&](List& list) { list.push_back({id, handler}); });
        return id;
    }
    void Remove(int id) {
        Change([id](List& list) { std::erase_if(list, [id](const Entry& e) { return e.id == id; }); });
    }
    bool Empty() const { return handlers.load()->empty(); }
    /// Calls every handler present when the raise began, in the order they were added.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> now = handlers.load();
        for (const Entry& entry : *now) entry.handler(args...);
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class F>
    void Change(F&& change) {
        std::shared_ptr<const List> seen = handlers.load();
        for (;;) {
            auto next = std::make_shared<List>(*seen);
            change(*next);
            if (handlers.compare_exchange_weak(seen, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> handlers{std::make_shared<const List>()};
    std::atomic<int> nextId{1};
};
