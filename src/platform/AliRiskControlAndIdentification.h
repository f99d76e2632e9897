#pragma once
// The risk-control SDK on the phone's side: started once when the configuration asks for it, it gives
// the device session token that login requests carry, and signs the payload of protected requests.
// Its signature comes back as the message GetToken, which releases the request waiting for it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// A component of the receiver node "ReceivingAndroidMessagesObj", whose calls are all static: the
/// SDK is one for the application.
class AliRiskControlAndIdentification : public engine::Component {
public:
    static constexpr const char* applicationClass = "MyApplication";

    /// Starts the SDK with the current activity (taken from the WeChat login's activity source).
    static void InitAliSDK();
    /// The SDK's device session token with every "=" replaced by "#"; empty when the call fails.
    static std::string GetAliSessionR();
    /// Asks the SDK to sign these bytes.
    static void AliVmpSign(const std::vector<std::uint8_t>& bytes);
    /// The SDK's answer: kept, and the waiting request is posted with it.
    static void GetToken(std::string token);
    /// Points the server's risk hooks (device token, signing) here.
    static void InstallHooks();
};
