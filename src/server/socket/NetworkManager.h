#pragma once
// The socket stack's manager: owns the client, takes received messages from its reading thread
// through a locked queue, and dispatches at most one a frame to the handler center on the main
// thread. The game never starts it; whoever does calls Connect once the component has started.

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/Singletons.h"
#include "model/Json.h"
#include "server/socket/ByteBuffer.h"
#include "server/socket/HandlerCenter.h"
#include "server/socket/SocketClient.h"

class NetworkManager : public AutoSingleton<NetworkManager> {
public:
    std::string ip = "127.0.0.1";
    int port = 8806;

    NetworkManager() = default;
    /// Ends reading before the queue goes.
    ~NetworkManager() override { client.reset(); }

    /// Makes the client with `ip` and `port` (without connecting).
    void Start() override;
    /// Dispatches one queued message.
    void Update() override;
    void OnDestroy() override;

    /// Connects the client (made now if Start has not run yet).
    bool Connect();
    /// Enqueues a message; safe from any thread.
    void OnReceive(ByteBuffer buffer);
    /// Gives the oldest queued message to the handler center; false when the queue was empty.
    bool DispatchOne();
    std::size_t Queued() const;

    /// Sends a message whose text is already JSON.
    void Send(Protocol cmd, std::string_view json);
    /// Sends a record (an `Account`, a `Message`) written as JSON.
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) void Send(Protocol cmd, const T& record) {
        Send(cmd, std::string_view(JsonReaderUtil::DataToJson(record)));
    }

    HandlerCenter& Center() { return center; }
    SocketClient* Client() { return client.get(); }

private:
    void MakeClient();

    std::unique_ptr<SocketClient> client;
    mutable std::mutex queueLock;
    std::deque<ByteBuffer> queue;
    HandlerCenter center;
};
