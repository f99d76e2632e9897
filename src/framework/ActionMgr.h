#pragma once
// The handlers of one message key: a set with no duplicates and the chain that is called, in the order
// the handlers were added. The chain is replaced, never changed in place, so a call walks the chain as
// it was when the call began: a handler removed by an earlier one is still called this time, one added
// during the call is first called next time, and one removed and added again moves to the end.

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/Handler.h"

template <class... Args>
class ActionMgr {
public:
    using Action = Handler<Args...>;

    /// Adds `handler` unless it is already registered.
    void Add(const Action& handler) {
        if (Contains(handler)) return;
        auto next = _action ? std::make_shared<Chain>(*_action) : std::make_shared<Chain>();
        std::erase_if(*next, [](const Action& each) { return !each.Alive(); });  // owners that are gone
        next->push_back(handler);
        _action = std::move(next);
    }
    void Remove(const Action& handler) {
        if (!Contains(handler)) return;
        auto next = std::make_shared<Chain>(*_action);
        std::erase(*next, handler);
        _action = next->empty() ? nullptr : std::move(next);
    }
    bool Contains(const Action& handler) const {
        if (!_action) return false;
        for (const Action& each : *_action)
            if (each == handler) return true;
        return false;
    }
    bool Empty() const { return !_action; }
    /// Handlers whose owners are still there.
    std::size_t Count() const {
        if (!_action) return 0;
        return static_cast<std::size_t>(
            std::count_if(_action->begin(), _action->end(), [](const Action& each) { return each.Alive(); }));
    }
    /// Calls the chain. An exception from a handler leaves at once; the handlers after it are not called.
    void Execute(Args... args) const {
        const std::shared_ptr<const Chain> chain = _action;
        if (!chain) return;
        for (const Action& each : *chain) each(args...);
    }

private:
    using Chain = std::vector<Action>;
    std::shared_ptr<const Chain> _action;  // null when there is no handler
};
