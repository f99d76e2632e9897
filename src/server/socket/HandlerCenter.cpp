/*
 * Splits each received message into command and text and passes the text to the handler registered
 * for that command. Handlers run inside OnReceive, on the caller's thread.
 */
#include "server/socket/HandlerCenter.h"

#include <stdexcept>
#include <utility>

#include "framework/Log.h"

HandlerCenter::HandlerCenter() {
    LoginHandler::RegisterHandler(*this);
    ChatHandler::RegisterHandler(*this);
    GameHandler::RegisterHandler(*this);
}

void HandlerCenter::AddHandler(Protocol cmd, NetHandler handler) {
    handlers[cmd] = std::move(handler);
}

void HandlerCenter::OnReceive(ByteBuffer buffer) {
    Protocol cmd{};
    std::string text;
    try {
        // Any int32 is a valid value of the enum, as its underlying type is fixed; an unknown
        // number simply finds no handler below.
        cmd = static_cast<Protocol>(buffer.ReadInt());
        // A message of exactly 4 bytes is accepted and gives its handler an empty text.
        text = buffer.ReadString();
    } catch (const std::out_of_range&) {
        Log::E("socket: a message too short for its command");
        return;
    }
    const auto handler = handlers.find(cmd);
    // Calling an empty std::function would throw, so a command registered with one is passed over.
    if (handler != handlers.end() && handler->second) handler->second(text);
}

namespace LoginHandler {
void RegisterHandler(HandlerCenter& center) {
    center.AddHandler(Protocol::LoginCMD, [](const std::string&) { Log::I("登录成功"); });
    center.AddHandler(Protocol::OtherLoginCMD, [](const std::string&) {});
    center.AddHandler(Protocol::LogOffCMD, [](const std::string&) { Log::I("下线"); });
}
}  // namespace LoginHandler

namespace ChatHandler {
void RegisterHandler(HandlerCenter& center) {
    center.AddHandler(Protocol::ChatCMD, OnChat);
}
void OnChat(const std::string&) {}
}  // namespace ChatHandler

namespace GameHandler {
void RegisterHandler(HandlerCenter& center) {
    center.AddHandler(Protocol::PlayerMoveCMD, OnPlayerMove);
}
void OnPlayerMove(const std::string&) {}
}  // namespace GameHandler
