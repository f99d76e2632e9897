#pragma once
// One domain of the IL interpreter: the embedded runtime, in interpreter mode, loaded into the
// process the first time a domain is made (never by the normal game), with the host library that
// interpreted code builds on and at most one hot-fix assembly. Everything here runs on the main
// thread. Failures inside interpreted code are caught, logged and given back as text.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

class InterpreterDomain : public std::enable_shared_from_this<InterpreterDomain> {
public:
    /// What the registrations put into the domain, in the order they came.
    struct Registry {
        std::vector<std::string> adaptors;      // host types that interpreted classes may derive from
        std::vector<std::string> binders;       // value types kept unboxed
        std::vector<std::string> delegates;     // delegate types the host may be handed and call
        std::vector<std::string> redirections;  // host methods that go to the interpreter
        bool jsonMapper = false;
    };
    /// A method looked up once, on first use.
    struct MethodCache {
        bool looked = false;
        void* method = nullptr;
    };

    /// Loads the runtime when needed and makes a new domain; null with `error` when the runtime or
    /// the host library cannot be loaded.
    static std::shared_ptr<InterpreterDomain> Create(std::string& error);
    /// Whether the runtime has been loaded into this process.
    static bool RuntimeLoaded();
    /// The domain that calls from interpreted code reach (the newest).
    static std::shared_ptr<InterpreterDomain> Current();
    ~InterpreterDomain();

    /// Loads the assembly from plain bytes; symbols only when given.
    bool LoadAssembly(std::span<const std::uint8_t> dll, std::optional<std::span<const std::uint8_t>> pdb,
                      std::string& error);
    bool HasAssembly() const;
    /// Runs a static method without arguments; none when it ran, else what went wrong.
    std::optional<std::string> InvokeStatic(std::string_view type, std::string_view method);

    Registry& Registrations() { return registry; }
    /// Calls a delegate that interpreted code handed over by name and returns its text result;
    /// none (with `error`) when none was handed or the call failed.
    std::optional<std::string> CallHandedText(std::string_view name, std::string* error = nullptr);
    /// Calls a delegate handed over by name and keeps its result alive: a strong handle to it (free it
    /// with ReleaseInstance), or none (with `error`) when none was handed, the call failed or gave null.
    std::optional<std::uint32_t> CallHandedInstance(std::string_view name, std::string* error = nullptr);
    /// The last failure of interpreted code, for the boot screen and tests.
    const std::string& LastError() const { return lastError; }

    // For the adaptor component: calls a method without parameters of the instance, looked up by
    // name once (in the instance's class and its interpreted bases). False when there is none.
    bool CallInstance(std::uint32_t instance, const char* name, MethodCache& cache);
    /// The same for a method that answers: its result's text form ("" for null), or none when the
    /// instance has no such method or the call failed.
    std::optional<std::string> CallInstanceText(std::uint32_t instance, const char* name, MethodCache& cache);
    std::string InstanceText(std::uint32_t instance);
    static void ReleaseInstance(std::uint32_t instance);

    struct Impl;
    Impl& Inner() { return *impl; }

private:
    InterpreterDomain();
    std::unique_ptr<Impl> impl;
    Registry registry;
    std::string lastError;
    friend struct Impl;
};
