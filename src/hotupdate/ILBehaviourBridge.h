#pragma once
// The persistent component of the hot path: it carries the hot path's routines and downloads, owns
// the interpreter domain, and relays the engine's frame and application moments to interpreted code
// through its events. Starting the interpreter checks the assembly's signature before anything else:
// bytes that fail the check are neither deciphered nor loaded, and then no entry point runs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Singletons.h"
#include "hotupdate/HotEvent.h"

class InterpreterDomain;

class ILBehaviourBridge : public AutoSingleton<ILBehaviourBridge> {
public:
    static constexpr const char* entryType = "HotQuill.HotGame.ILMain";
    static constexpr const char* entryMethod = "Main";
    static constexpr const char* loadFailure = "加载热更DLL失败，请确保使用通过热更工程编译过的DLL";

    HotEvent<> onUpdate, onGUI, onFixedUpdate, onLateUpdate, onApplicationQuit;
    HotEvent<bool> onApplicationFocus, onApplicationPause;

    /// Makes a new domain (replacing an earlier one), checks, deciphers and loads the assembly, then
    /// runs the registrations. A failed check or load is logged; the registrations still run.
    /// True when the assembly was loaded.
    static bool OnStartILInterpreter(const std::vector<std::uint8_t>& dllbytes,
                                     const std::optional<std::vector<std::uint8_t>>& pdbbytes);
    /// Calls HotQuill.HotGame.ILMain.Main when an assembly is loaded. A failure inside it is logged
    /// and given back as text; nothing crashes.
    static std::optional<std::string> OnHotFixLoaded();
    /// The domain, or null before the first start.
    static InterpreterDomain* appdomain();

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnGUI() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};
