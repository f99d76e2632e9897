#pragma once
// Takes the phone's layer's messages to the persistent node "ReceivingAndroidMessagesObj": the
// risk-control token, the WeChat authorisation code or its failure, and a reward granted on the
// phone's side. Messages arrive on the main thread. The node also carries DeviceIDHelperObject.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/MessageReceiver.h"

namespace engine {
class Node;
}

class AndroidMessage : public engine::Component, public engine::MessageReceiver {
public:
    /// The WeChat login's handler of an authorisation code; set by the login code.
    static inline std::function<void(const std::string& code)> onAuthorizeCode;

    /// The receiver node with its components, made and kept across scene loads on first call.
    static engine::Node& CreateReceiverNode();

    bool OnMessage(const std::string& method, const std::string& text) override;

    /// The risk-control token: kept, and the request that waited for it is posted.
    void GetToken(const std::string& token);
    void ReceiveAuthorizeMsg(const std::string& code);
    void ReceiveAuthorizeErrorMsg(const std::string& text);
    /// A reward was granted on the phone's side: the online time is refreshed.
    void GetRe();

protected:
    void Update() override;  // publishes what the listener proxies answer from other threads
};
