/*
 * Connects the server code with the risk-control SDK through static bridge calls. InstallHooks
 * places the session token and the signing behind the server's hooks. The token is returned
 * directly, while signing only starts here: its answer comes later as a message and is passed to
 * HttpManager.
 */
#include "platform/AliRiskControlAndIdentification.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/Bridge.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Log.h"
#include "platform/AndroidBridge.h"
#include "platform/WXLogin.h"
#include "server/HttpManager.h"
#include "server/ServerHooks.h"

ENGINE_COMPONENT(AliRiskControlAndIdentification);

void AliRiskControlAndIdentification::InitAliSDK() {
    const engine::BridgeResult result =
        engine::Bridge::CallStatic(WXLogin::bridgeClass, "Initsdk", {WXLogin::CurrentActivity()});
    if (!result.Ok()) Log::E(fmt::format("risk control start: {}", result.error));
}

std::string AliRiskControlAndIdentification::GetAliSessionR() {
    // The application object is the bridge's one, made once for the run.
    AndroidBridge::Object app;
    // GetAppcation throws when the layer cannot make the object. Catching it here turns that into
    // an empty token, so the caller of the hook sees no exception.
    try {
        app = AndroidBridge::GetAppcation();
    } catch (const std::exception& error) {
        Log::E(fmt::format("risk control session: {}", error.what()));
        return {};
    }
    const std::optional<std::string> session = engine::Bridge::Call(app, "GetSessionR").Get<std::string>();
    if (!session) return {};
    std::string token = *session;
    // For example, "ab==" becomes "ab##".
    std::replace(token.begin(), token.end(), '=', '#');
    return token;
}

void AliRiskControlAndIdentification::AliVmpSign(const std::vector<std::uint8_t>& bytes) {
    const engine::BridgeResult result = engine::Bridge::CallStatic(WXLogin::bridgeClass, "vmpSign", {bytes});
    if (!result.Ok()) Log::E(fmt::format("risk control signing: {}", result.error));
}

void AliRiskControlAndIdentification::GetToken(std::string token) {
    HttpManager::Inst()->OnRiskToken(std::move(token));
}

void AliRiskControlAndIdentification::InstallHooks() {
    ServerHooks& hooks = ServerHooksUtil::Hooks();
    // The hook asks for the token on each call instead of storing the one present at installation.
    hooks.riskDeviceToken = [] { return GetAliSessionR(); };
    hooks.riskSign = [](std::string text) {
        // The text's bytes go over unchanged and without a terminating zero: "ab" is sent as 0x61,
        // 0x62.
        AliVmpSign(std::vector<std::uint8_t>(text.begin(), text.end()));
    };
}
