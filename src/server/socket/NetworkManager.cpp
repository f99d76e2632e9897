/*
 * Links the reading thread, which fills the queue, with the frame update, which empties it one
 * message at a time.
 */
#include "server/socket/NetworkManager.h"

#include <utility>

void NetworkManager::Start() {
    // A client already made by Connect or Send is kept, and with it an open connection.
    if (!client) MakeClient();
}

void NetworkManager::Update() {
    DispatchOne();
}

void NetworkManager::OnDestroy() {
    client.reset();  // joins the reading thread before the queue goes
}

void NetworkManager::MakeClient() {
    // The address is copied into the client, so `ip` and `port` must be set before it is made.
    client = std::make_unique<SocketClient>(ip, port,
                                            [this](ByteBuffer message) { OnReceive(std::move(message)); });
}

bool NetworkManager::Connect() {
    if (!client) MakeClient();
    return client->Connect();
}

void NetworkManager::OnReceive(ByteBuffer buffer) {
    const std::scoped_lock lock(queueLock);
    queue.push_back(std::move(buffer));
}

bool NetworkManager::DispatchOne() {
    ByteBuffer message;
    {
        const std::scoped_lock lock(queueLock);
        if (queue.empty()) return false;
        message = std::move(queue.front());
        queue.pop_front();
    }
    center.OnReceive(std::move(message));  // outside the lock: a handler may send or enqueue
    return true;
}

std::size_t NetworkManager::Queued() const {
    const std::scoped_lock lock(queueLock);
    return queue.size();
}

void NetworkManager::Send(Protocol cmd, std::string_view json) {
    // This makes the client but does not connect it; until Connect has succeeded, the client logs
    // and drops the message.
    if (!client) MakeClient();
    client->Send(static_cast<std::int32_t>(cmd), json);
}
