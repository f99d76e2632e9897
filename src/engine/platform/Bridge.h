#pragma once
// The bridge to the platform layer that sits beside the game (on a phone, the operating system's side
// of the application; here, stand-ins). Outward, classes are looked up by name and their methods and
// static fields called by name with simple values. Inward, the platform calls listener proxies by
// method name from threads of its own, and sends text messages to named scene nodes, which arrive on
// the main thread. An unknown class, method or field is an error: logged, and reported to the caller.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class BridgeObject;
class BridgeProxy;

/// One argument or result. Objects are instances made by the platform layer (an activity, a service);
/// proxies are the game's listeners handed to it.
using BridgeValue =
    std::variant<std::monostate, std::string, int, std::int64_t, float, bool, std::vector<std::uint8_t>,
                 std::shared_ptr<BridgeObject>, std::shared_ptr<BridgeProxy>>;
using BridgeArgs = std::vector<BridgeValue>;

/// The outcome of a call: a value (none for a void method) or the reason it failed.
struct BridgeResult {
    BridgeValue value;
    std::string error;

    bool Ok() const { return error.empty(); }
    /// The value as `T`, or nullopt when the call failed or returned something else. An int result
    /// also reads as a 64-bit one.
    template <class T>
    std::optional<T> Get() const {
        if (!Ok()) return std::nullopt;
        if (const T* held = std::get_if<T>(&value)) return *held;
        if constexpr (std::is_same_v<T, std::int64_t>) {
            if (const int* small = std::get_if<int>(&value)) return *small;
        }
        return std::nullopt;
    }
    /// Sugar for object results, the common case of chained calls.
    std::shared_ptr<BridgeObject> Object() const {
        return Get<std::shared_ptr<BridgeObject>>().value_or(nullptr);
    }
};

/// An instance on the platform side: its class and whatever state the class keeps for it.
class BridgeObject {
public:
    BridgeObject(std::string className, std::shared_ptr<void> state)
        : className(std::move(className)), state(std::move(state)) {}

    /// The class's own state for this instance.
    template <class T>
    T* State() const {
        return static_cast<T*>(state.get());
    }

    /// Calls an instance method by name.
    BridgeResult Call(const std::string& method, BridgeArgs args = {});

private:
    std::string className;
    std::shared_ptr<void> state;
};

/// A class of the platform layer as registered by a stand-in: instance methods, static methods,
/// static fields and a constructor, all by name.
struct BridgeClass {
    using Constructor = std::function<std::shared_ptr<void>(const BridgeArgs& args)>;
    using Method = std::function<BridgeValue(BridgeObject& self, const BridgeArgs& args)>;
    using StaticMethod = std::function<BridgeValue(const BridgeArgs& args)>;
    using Field = std::function<BridgeValue()>;

    std::string name;
    Constructor constructor;  // none: the class cannot be instantiated, only used statically
    std::map<std::string, Method, std::less<>> methods;
    std::map<std::string, StaticMethod, std::less<>> staticMethods;
    std::map<std::string, Field, std::less<>> staticFields;
};

/// A listener of the game that the platform layer calls by method name, possibly from another thread.
/// Handlers that touch game state hand their work to the main thread.
class BridgeProxy {
public:
    using Handler = std::function<BridgeValue(const BridgeArgs& args)>;

    explicit BridgeProxy(std::string interfaceName) : interfaceName(std::move(interfaceName)) {}

    /// The platform interface this proxy implements, such as "com.example.RewardListener".
    const std::string& Interface() const { return interfaceName; }
    /// Adds or replaces the handler of a method.
    BridgeProxy& On(const std::string& method, Handler handler);
    /// Calls the handler of `method`; safe from any thread. An unknown method is an error.
    BridgeResult Invoke(const std::string& method, const BridgeArgs& args = {}) const;
    bool Has(const std::string& method) const;

private:
    std::string interfaceName;
    mutable std::mutex mutex;
    std::map<std::string, Handler, std::less<>> handlers;
};

namespace Bridge {

/// Receives messages for scene nodes on the main thread: node name, method name, text.
using MessageSink =
    std::function<void(const std::string& node, const std::string& method, const std::string& text)>;

/// Makes a class known under its name (replacing one of the same name).
void RegisterClass(BridgeClass type);
/// Forgets every class (tests).
void ClearClasses();
bool HasClass(const std::string& name);

/// A new instance of the named class.
BridgeResult New(const std::string& className, BridgeArgs args = {});
/// Calls an instance method; a null object is an error.
BridgeResult Call(const std::shared_ptr<BridgeObject>& object, const std::string& method,
                  BridgeArgs args = {});
BridgeResult CallStatic(const std::string& className, const std::string& method, BridgeArgs args = {});
BridgeResult GetStatic(const std::string& className, const std::string& field);

/// Delivers `text` to `method` of the node `node` on the main thread, at the start of the next frame.
/// Safe from any thread.
void SendMessage(std::string node, std::string method, std::string text);
/// Sets where messages go (the scene, once it exists). Messages delivered while none is set are
/// logged and dropped.
void SetMessageSink(MessageSink sink);

}  // namespace Bridge

}  // namespace engine
