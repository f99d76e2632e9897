/*
 * Looks up platform classes, methods and static fields by name in one process-wide registry, runs
 * the code found, and turns unknown names and standard exceptions into a BridgeResult with an
 * error. A lookup only copies a shared pointer under the registry lock, so class code runs with
 * the lock released. Proxies serve the opposite direction with a handler table and lock of their
 * own. Text messages are queued through MainThread and pick their receiver on delivery, not on
 * sending.
 */
#include "engine/platform/Bridge.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    // Shared and const, so a class that is replaced or cleared stays alive, unchanged, until the
    // calls already using it return.
    std::map<std::string, std::shared_ptr<const BridgeClass>, std::less<>> classes;
    Bridge::MessageSink sink;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// Gives null for an unknown name. The lock ends with this function, so class code may call back
// into the Bridge; std::mutex is not recursive, and holding it through the call would deadlock
// there.
std::shared_ptr<const BridgeClass> FindClass(const std::string& name) {
    Registry& registry = State();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.classes.find(name);
    return found == registry.classes.end() ? nullptr : found->second;
}

BridgeResult Failure(std::string error) {
    LogError("Bridge: {}", error);
    return {.value = {}, .error = std::move(error)};
}

/// Runs a stand-in's code; an exception thrown by it is reported like any other failure.
template <class Body>
BridgeResult Guarded(const std::string& what, Body&& body) {
    try {
        return {.value = body(), .error = {}};
    } catch (const std::exception& exception) {
        // The fixed words keep the error non-empty even when what() is empty; an empty error would
        // read as success in Ok().
        return Failure(fmt::format("{} failed: {}", what, exception.what()));
    }
}

}  // namespace

// The class is looked up again on each call, not bound when the object is made. After a class is
// re-registered, existing objects run the new methods on the state built by the old constructor,
// so both must agree on its type; after ClearClasses their calls fail.
BridgeResult BridgeObject::Call(const std::string& method, BridgeArgs args) {
    const auto type = FindClass(className);
    if (!type) return Failure(fmt::format("unknown class {}", className));
    const auto found = type->methods.find(method);
    if (found == type->methods.end()) return Failure(fmt::format("unknown method {}.{}", className, method));
    return Guarded(className + "." + method, [&] { return found->second(*this, args); });
}

BridgeProxy& BridgeProxy::On(const std::string& method, Handler handler) {
    const std::lock_guard lock(mutex);
    handlers.insert_or_assign(method, std::move(handler));
    return *this;
}

bool BridgeProxy::Has(const std::string& method) const {
    const std::lock_guard lock(mutex);
    return handlers.contains(method);
}

BridgeResult BridgeProxy::Invoke(const std::string& method, const BridgeArgs& args) const {
    // Copied out so that the handler runs without the lock: it may call On or Has on this same
    // proxy, and replacing it meanwhile does not destroy the one running.
    Handler handler;
    {
        const std::lock_guard lock(mutex);
        const auto found = handlers.find(method);
        if (found != handlers.end()) handler = found->second;
    }
    // Also catches a method registered with an empty function, for which Has still answers true.
    if (!handler) return Failure(fmt::format("the proxy of {} has no method {}", interfaceName, method));
    return Guarded(interfaceName + "." + method, [&] { return handler(args); });
}

void Bridge::RegisterClass(BridgeClass type) {
    Registry& registry = State();
    const std::lock_guard lock(registry.mutex);
    // A separate copy, because `type`, name included, is moved away in the same call that needs
    // the key.
    std::string name = type.name;
    registry.classes.insert_or_assign(std::move(name), std::make_shared<const BridgeClass>(std::move(type)));
}

void Bridge::ClearClasses() {
    Registry& registry = State();
    const std::lock_guard lock(registry.mutex);
    registry.classes.clear();
}

bool Bridge::HasClass(const std::string& name) {
    return FindClass(name) != nullptr;
}

BridgeResult Bridge::New(const std::string& className, BridgeArgs args) {
    const auto type = FindClass(className);
    if (!type) return Failure(fmt::format("unknown class {}", className));
    if (!type->constructor) return Failure(fmt::format("the class {} cannot be instantiated", className));
    return Guarded("new " + className, [&]() -> BridgeValue {
        // A constructor may return null: the object is still made, and its State() then gives
        // null.
        return std::make_shared<BridgeObject>(className, type->constructor(args));
    });
}

BridgeResult Bridge::Call(const std::shared_ptr<BridgeObject>& object, const std::string& method,
                          BridgeArgs args) {
    if (!object) return Failure(fmt::format("method {} called on a null object", method));
    return object->Call(method, std::move(args));
}

BridgeResult Bridge::CallStatic(const std::string& className, const std::string& method, BridgeArgs args) {
    const auto type = FindClass(className);
    if (!type) return Failure(fmt::format("unknown class {}", className));
    const auto found = type->staticMethods.find(method);
    if (found == type->staticMethods.end()) {
        return Failure(fmt::format("unknown static method {}.{}", className, method));
    }
    return Guarded(className + "." + method, [&] { return found->second(args); });
}

BridgeResult Bridge::GetStatic(const std::string& className, const std::string& field) {
    const auto type = FindClass(className);
    if (!type) return Failure(fmt::format("unknown class {}", className));
    const auto found = type->staticFields.find(field);
    if (found == type->staticFields.end()) {
        return Failure(fmt::format("unknown static field {}.{}", className, field));
    }
    // A field is a function run at each read, so its value may differ between reads and it can
    // fail by throwing.
    return Guarded(className + "." + field, [&] { return found->second(); });
}

void Bridge::SendMessage(std::string node, std::string method, std::string text) {
    // The closure owns its strings, so the sender's may be gone by delivery. The sink is read
    // inside it: a message sent before the sink is set still arrives if one is there when the
    // closure runs.
    MainThread::Post([node = std::move(node), method = std::move(method), text = std::move(text)] {
        MessageSink sink;
        {
            Registry& registry = State();
            const std::lock_guard lock(registry.mutex);
            sink = registry.sink;
        }
        if (!sink) {
            LogWarning("Bridge: message {}.{} dropped: no receiver yet", node, method);
            return;
        }
        sink(node, method, text);
    });
}

void Bridge::SetMessageSink(MessageSink sink) {
    Registry& registry = State();
    const std::lock_guard lock(registry.mutex);
    // Applies to messages already queued as well; an empty sink makes them drop with a warning.
    registry.sink = std::move(sink);
}

}  // namespace engine
