#pragma once
// Maps protocol commands to their handlers and runs the handler of each received message. The three
// handler groups register themselves in the constructor: login, chat, game. A later registration of
// a command replaces the earlier one; a command without a handler is ignored.

#include <functional>
#include <map>
#include <string>

#include "server/socket/ByteBuffer.h"
#include "server/socket/Protocol.h"

/// Takes a message's JSON text.
using NetHandler = std::function<void(const std::string& json)>;

class HandlerCenter {
public:
    HandlerCenter();

    void AddHandler(Protocol cmd, NetHandler handler);
    /// Reads the command and the text from the message and runs the command's handler.
    void OnReceive(ByteBuffer buffer);

private:
    std::map<Protocol, NetHandler> handlers;
};

/// The handler groups of the protocol; each adds its commands to a center.
namespace LoginHandler {
void RegisterHandler(HandlerCenter& center);
}
namespace ChatHandler {
void RegisterHandler(HandlerCenter& center);
void OnChat(const std::string& json);
}  // namespace ChatHandler
namespace GameHandler {
void RegisterHandler(HandlerCenter& center);
void OnPlayerMove(const std::string& json);
}  // namespace GameHandler
