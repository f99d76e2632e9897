#pragma once
// A component that takes messages sent to its node by name from outside the game (the platform
// layer's callbacks): a method name and one text argument, delivered on the main thread.

#include <string>

namespace engine {

class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    /// True when the component knows the method.
    virtual bool OnMessage(const std::string& method, const std::string& text) = 0;
};

namespace Messages {

/// Delivers a message to the live components of the first active node with this name; false (and a
/// warning) when no node or no component takes it.
bool Send(const std::string& node, const std::string& method, const std::string& text);
/// Makes the bridge deliver its messages through Send.
void ConnectBridge();

}  // namespace Messages

}  // namespace engine
