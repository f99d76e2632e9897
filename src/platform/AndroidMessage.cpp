/*
 * Routes named messages from the phone's layer to the code that acts on them. CreateReceiverNode
 * builds the persistent node, OnMessage picks a handler by method name, and the handlers pass the
 * content on to HttpManager, the login's callback, a tip or the reward refresh. Update keeps the
 * count that the listener proxies read up to date.
 */
#include "platform/AndroidMessage.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/Wiring.h"
#include "platform/AliRiskControlAndIdentification.h"
#include "platform/AndroidBridge.h"
#include "platform/AndroidProxies.h"
#include "platform/DeviceIDHelper.h"
#include "server/HttpManager.h"
#include "server/RequestWeb.h"
#include "server/ServerHooks.h"

namespace {
// A namespace-scope constant, so the slot is declared during static initialisation; its value is
// not read here.
const bool wired = Wiring::DeclareSlot("AndroidMessage.onAuthorizeCode", AndroidMessage::onAuthorizeCode);
}

engine::Node& AndroidMessage::CreateReceiverNode() {
    // Looking the node up by name makes repeated calls return the same one, without a second set
    // of components.
    if (engine::Node* existing = engine::SceneManager::FindNamed(androidReceiverNode)) return *existing;
    engine::Node& node = engine::SceneManager::Active().AddRoot(androidReceiverNode);
    node.MarkPersistent();
    node.AddComponent<AndroidMessage>();
    node.AddComponent<AliRiskControlAndIdentification>();
    node.AddComponent<DeviceIDHelperObject>();
    return node;
}

bool AndroidMessage::OnMessage(const std::string& method, const std::string& text) {
    if (method == "GetToken") {
        GetToken(text);
    } else if (method == "ReceiveAuthorizeMsg") {
        ReceiveAuthorizeMsg(text);
    } else if (method == "ReceiveAuthorizeErrorMsg") {
        ReceiveAuthorizeErrorMsg(text);
    } else if (method == "GetRe") {
        GetRe();
    } else {
        // Names are matched exactly, and an unknown one changes nothing.
        return false;
    }
    return true;
}

void AndroidMessage::GetToken(const std::string& token) {
    engine::LogInfo("Risk-control token received");
    HttpManager::Inst()->OnRiskToken(token);
}

void AndroidMessage::ReceiveAuthorizeMsg(const std::string& code) {
    // The code is a login credential, so the log mentions only its arrival.
    engine::LogInfo("WeChat authorisation received");
    onAuthorizeCode(code);
}

void AndroidMessage::ReceiveAuthorizeErrorMsg(const std::string& text) {
    engine::LogInfo("WeChat authorisation failed: {}", text);
    ServerHooksUtil::ShowTip("登陆失败", 2.5f);
}

void AndroidMessage::GetRe() {
    engine::LogInfo("Reward granted on the phone's side");
    RequestWeb::RequestRefreshTime();
}

void AndroidMessage::Update() {
    // The proxies may be asked on other threads and read only the published copy, so a changed
    // count reaches them with the next update.
    AndroidProxies::PublishState();
}

ENGINE_COMPONENT(AndroidMessage);
