#pragma once
// The risk-control SDK on the phone's side: started once when the configuration asks for it, it gives
// the device session token that login requests carry, and signs the payload of protected requests.
// Its signature comes back as the message GetToken, which releases the request waiting for it.

#include <cstdint>
#include <string>
#include <vector>

namespace AliRiskControlAndIdentification {

inline constexpr const char* applicationClass = "MyApplication";

/// Starts the SDK with the current activity (taken from the WeChat login's activity source).
void InitAliSDK();
/// The SDK's device session token with every "=" replaced by "#"; empty when the call fails.
std::string GetAliSessionR();
/// Asks the SDK to sign these bytes.
void AliVmpSign(const std::vector<std::uint8_t>& bytes);
/// The SDK's answer: kept, and the waiting request is posted with it.
void GetToken(std::string token);
/// Points the server's risk hooks (device token, signing) here.
void InstallHooks();

}  // namespace AliRiskControlAndIdentification
