/*
 * Routes a named message from the platform bridge to the components of one node, and warns when
 * nothing accepts it.
 */
#include "engine/scene/MessageReceiver.h"

#include "engine/core/Log.h"
#include "engine/platform/Bridge.h"
#include "engine/scene/Scene.h"

namespace engine {

bool Messages::Send(const std::string& nodeName, const std::string& method, const std::string& text) {
    Node* node = SceneManager::FindNamed(nodeName);
    if (!node) {
        LogWarning("Message {} to {}: no such node", method, nodeName);
        return false;
    }
    bool taken = false;
    // Handlers run during the loop below and may change the node's component list, so it walks a
    // separate list of references.
    std::vector<Ref<Component>> components;
    for (const auto& component : node->Components()) components.emplace_back(component.get());
    for (const auto& ref : components) {
        Component* component = ref.Get();
        auto* receiver = dynamic_cast<MessageReceiver*>(component);
        // A null component casts to a null receiver, so that test must come first. Delivery
        // continues after one accepts.
        if (receiver && component->ActiveAndEnabled() && receiver->OnMessage(method, text)) taken = true;
    }
    if (!taken) LogWarning("Message {} to {}: nobody takes it", method, nodeName);
    return taken;
}

void Messages::ConnectBridge() {
    Bridge::SetMessageSink([](const std::string& node, const std::string& method, const std::string& text) {
        Send(node, method, text);
    });
}

}  // namespace engine
