#pragma once
// The process-wide, synchronous message bus. A message is a key and a list of values; listeners
// register a handler per key and are called inside DispatchMsg, on the sender's thread, in the order
// they registered. Keys are plain numbers, texts, EventMsgID or GameEventID, four separate spaces.
// The bus catches nothing: a handler's exception skips the handlers after it and reaches the sender.
//
//     MessageManager::Inst()->AddListener(EventMsgID::EVENT_GAME_REFREUSERDATA, MsgHandler(this,
//     &View::Refresh)); MessageManager::Inst()->DispatchMsg(EventMsgID::UPDATE_LOADING_SCENE, {0.5f});

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/ActionMgr.h"
#include "framework/Singletons.h"
#include "model/MessageIds.h"

/// The values a message carries; listeners take them out with std::any_cast.
using MsgArgs = std::vector<std::any>;
using MsgHandler = Handler<const MsgArgs&>;

/// The four maps from key to handlers, each key space apart.
class MessageSystem {
public:
    template <class Key>
    void AddListener(const Key& key, const MsgHandler& handler) {
        Receivers<Key>()[Normal(key)].Add(handler);
    }
    /// The key's entry stays, possibly empty.
    template <class Key>
    void RemoveListener(const Key& key, const MsgHandler& handler) {
        auto& receivers = Receivers<Key>();
        if (const auto found = receivers.find(Normal(key)); found != receivers.end())
            found->second.Remove(handler);
    }
    /// Calls every handler of the key as registered when the call begins; an unknown key does nothing.
    template <class Key>
    void DispatchMsg(const Key& key, const MsgArgs& args = {}) {
        auto& receivers = Receivers<Key>();
        const auto found = receivers.find(Normal(key));
        if (found == receivers.end()) return;
        const ActionMgr<const MsgArgs&> chain = found->second;  // the map may change during the calls
        chain.Execute(args);
    }

    /// Live handlers over all keys (a measure of whether listeners pile up).
    std::size_t ListenerCount() const {
        std::size_t count = 0;
        const auto add = [&count](const auto& receivers) {
            for (const auto& [key, chain] : receivers) count += chain.Count();
        };
        add(_intReceivers);
        add(_stringReceivers);
        add(_enumReceivers);
        add(_enumGameReceivers);
        return count;
    }

private:
    template <class Key>
    using Stored = std::conditional_t<std::is_convertible_v<Key, std::string_view>, std::string, Key>;
    template <class Key>
    static Stored<Key> Normal(const Key& key) {
        return Stored<Key>(key);
    }
    template <class Key>
    auto& Receivers() {
        using K = Stored<Key>;
        if constexpr (std::is_same_v<K, std::string>) {
            return _stringReceivers;
        } else if constexpr (std::is_same_v<K, EventMsgID>) {
            return _enumReceivers;
        } else if constexpr (std::is_same_v<K, GameEventID>) {
            return _enumGameReceivers;
        } else {
            static_assert(std::is_same_v<K, int>, "message keys are int, text, EventMsgID or GameEventID");
            return _intReceivers;
        }
    }

    std::map<int, ActionMgr<const MsgArgs&>> _intReceivers;
    std::map<std::string, ActionMgr<const MsgArgs&>, std::less<>> _stringReceivers;
    std::map<EventMsgID, ActionMgr<const MsgArgs&>> _enumReceivers;
    std::map<GameEventID, ActionMgr<const MsgArgs&>> _enumGameReceivers;
};

/// The bus every feature uses. Main thread only; only its creation takes a lock.
class MessageManager : public NormalSingleton<MessageManager> {
public:
    template <class Key>
    void AddListener(const Key& key, const MsgHandler& handler) {
        _msgSystem.AddListener(key, handler);
    }
    template <class Key>
    void RemoveListener(const Key& key, const MsgHandler& handler) {
        _msgSystem.RemoveListener(key, handler);
    }
    template <class Key>
    void DispatchMsg(const Key& key, const MsgArgs& args = {}) {
        _msgSystem.DispatchMsg(key, args);
    }
    std::size_t ListenerCount() const { return _msgSystem.ListenerCount(); }

private:
    friend class NormalSingleton<MessageManager>;
    MessageManager() = default;
    MessageSystem _msgSystem;
};
