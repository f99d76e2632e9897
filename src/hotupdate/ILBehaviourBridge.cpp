#include "hotupdate/ILBehaviourBridge.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Log.h"
#include "hotupdate/HotSignature.h"
#include "hotupdate/ILRegistrations.h"
#include "hotupdate/InterpreterDomain.h"

namespace {

std::shared_ptr<InterpreterDomain>& Domain() {
    static std::shared_ptr<InterpreterDomain> domain;
    return domain;
}

/// The failure's own text, then its reason on a line of its own.
void LogLoadFailure(const std::string& reason) {
    Log::E(ILBehaviourBridge::loadFailure);
    Log::E(reason);
}

}  // namespace

InterpreterDomain* ILBehaviourBridge::appdomain() {
    return Domain().get();
}

bool ILBehaviourBridge::OnStartILInterpreter(const std::vector<std::uint8_t>& dllbytes,
                                             const std::optional<std::vector<std::uint8_t>>& pdbbytes) {
    std::string error;
    // The bridge exists before any interpreted code runs, so that code may add handlers from any thread.
    ILBehaviourBridge::Inst();
    Domain() = InterpreterDomain::Create(error);
    if (!Domain()) {
        LogLoadFailure(error);
        return false;
    }
    InterpreterDomain& domain = *Domain();
    bool loaded = false;
    // The signature comes first: bytes that fail it are never deciphered.
    if (auto plain = HotSignature::Open(dllbytes, error)) {
        std::optional<std::span<const std::uint8_t>> symbols;
        if (pdbbytes) symbols = std::span<const std::uint8_t>(*pdbbytes);
        loaded = domain.LoadAssembly(*plain, symbols, error);
    }
    if (!loaded) LogLoadFailure(error);
    ILAdaptorsRegister::InitAdaptors(domain);
    ILDelegateRegister::InitDelegates(domain);
    ILCustomDelegateRegister::InitDelegates(domain);
    ILInterpreterInit::SetupRedirection(domain);
    InterpreterBindings::Initialize(domain);
    // The host library's JSON mapper fills interpreted records through the runtime's reflection.
    domain.Registrations().jsonMapper = true;
    return loaded;
}

std::optional<std::string> ILBehaviourBridge::OnHotFixLoaded() {
    Log::I("调用热更工程 ********** ");
    InterpreterDomain* domain = appdomain();
    if (!domain || !domain->HasAssembly()) return std::string("no assembly is loaded");
    return domain->InvokeStatic(entryType, entryMethod);
}

void ILBehaviourBridge::Update() {
    if (!onUpdate.Empty()) onUpdate.Raise();
}

void ILBehaviourBridge::LateUpdate() {
    if (!onLateUpdate.Empty()) onLateUpdate.Raise();
}

void ILBehaviourBridge::FixedUpdate() {
    if (!onFixedUpdate.Empty()) onFixedUpdate.Raise();
}

void ILBehaviourBridge::OnGUI() {
    if (!onGUI.Empty()) onGUI.Raise();
}

void ILBehaviourBridge::OnApplicationFocus(bool focused) {
    if (!onApplicationFocus.Empty()) onApplicationFocus.Raise(focused);
}

void ILBehaviourBridge::OnApplicationPause(bool paused) {
    if (!onApplicationPause.Empty()) onApplicationPause.Raise(paused);
}

void ILBehaviourBridge::OnApplicationQuit() {
    if (!onApplicationQuit.Empty()) onApplicationQuit.Raise();
}
