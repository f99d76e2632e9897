// The interpreter domain over the embedded runtime, and the calls that the host library makes into
// the game (registered once, by name, when the runtime starts).

#include "hotupdate/InterpreterDomain.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Time.h"
#include "engine/platform/DataPaths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/Global.h"
#include "framework/LoadManager.h"
#include "framework/Log.h"
#include "hotupdate/BehaviourAdapter.h"
#include "hotupdate/ILBehaviourBridge.h"
#include "hotupdate/backend/MonoApi.h"

namespace {

// The namespace serves both the class lookups in Create and the names under which the native calls
// are registered, so it has to match the host library.
constexpr const char* hostNamespace = "HotHost";
constexpr const char* hostLibrary = "managed/HotHost.dll";

// Create sets this as its last step. The reference is weak, so it does not keep a domain alive;
// once the owners let go, Current gives null and the host calls that need a domain do nothing.
std::weak_ptr<InterpreterDomain>& Newest() {
    static std::weak_ptr<InterpreterDomain> newest;
    return newest;
}

// --- Node handles: interpreted code holds numbers, never pointers --------------------------------

struct NodeTable {
    // Entries are not erased and numbers are not reused, so an old id kept by interpreted code
    // cannot come to mean another node.
    std::unordered_map<std::int64_t, engine::Ref<engine::Node>> nodes;
    // The keys serve as addresses to compare, not to follow: a node may be gone while its key is
    // still here.
    std::unordered_map<const engine::Node*, std::int64_t> ids;
    // Counting starts at 1 because 0 stands for no node.
    std::int64_t next = 1;
};

NodeTable& Nodes() {
    static NodeTable table;
    return table;
}

// Gives a node the same number for as long as it lives. The check against the table matters when
// an address is used again: if node 1 is gone and a new node sits at its address, the id found is
// 1, but its reference no longer gives this node, so the new one gets 2 and the address now maps
// to 2.
std::int64_t IdOf(engine::Node* node) {
    if (!node) return 0;
    NodeTable& table = Nodes();
    if (const auto found = table.ids.find(node); found != table.ids.end()) {
        const auto live = table.nodes.find(found->second);
        if (live != table.nodes.end() && live->second.Get() == node) return found->second;
    }
    const std::int64_t id = table.next++;
    table.nodes[id] = node;
    table.ids[node] = id;
    return id;
}

// Gives null for 0, for an unknown id and for a node that is gone. Interpreted code can hold an id
// for any length of time, so the calls below test the result on every use.
engine::Node* NodeOf(std::int64_t id) {
    const auto found = Nodes().nodes.find(id);
    return found == Nodes().nodes.end() ? nullptr : found->second.Get();
}

// The runtime allocates the converted text and leaves it to the caller, hence the copy and the
// mono_free. A null string becomes an empty one.
std::string Utf8(MonoString* text) {
    if (!text) return {};
    char* raw = Mono().mono_string_to_utf8(text);
    std::string copy(raw ? raw : "");
    Mono().mono_free(raw);
    return copy;
}

// A type in the global namespace has an empty namespace text and is named without a leading dot.
std::string TypeName(MonoClass* klass) {
    const std::string space = Mono().mono_class_get_namespace(klass);
    return space.empty() ? Mono().mono_class_get_name(klass)
                         : space + "." + Mono().mono_class_get_name(klass);
}

/// "Type: message" and the stack trace of an interpreted exception.
std::string Describe(MonoObject* exception) {
    MonoApi& m = Mono();
    MonoClass* klass = m.mono_object_get_class(exception);
    // Reads a text property of the exception, searching from its class up through the bases. A
    // getter that throws gives an empty text, so describing one failure does not raise another.
    const auto text = [&](const char* property) {
        MonoClass* at = klass;
        MonoProperty* found = nullptr;
        while (at && !found) {
            found = m.mono_class_get_property_from_name(at, property);
            at = m.mono_class_get_parent(at);
        }
        if (!found) return std::string();
        MonoObject* inner = nullptr;
        auto* value =
            reinterpret_cast<MonoString*>(m.mono_property_get_value(found, exception, nullptr, &inner));
        return inner ? std::string() : Utf8(value);
    };
    std::string described = fmt::format("{}: {}\n{}", TypeName(klass), text("Message"), text("StackTrace"));
    // The first cause, when the exception wraps one (a failed type initializer, say).
    MonoClass* at = klass;
    MonoProperty* innerProperty = nullptr;
    while (at && !innerProperty) {
        innerProperty = m.mono_class_get_property_from_name(at, "InnerException");
        at = m.mono_class_get_parent(at);
    }
    MonoObject* failed = nullptr;
    MonoObject* inner =
        innerProperty ? m.mono_property_get_value(innerProperty, exception, nullptr, &failed) : nullptr;
    // The recursion follows the whole chain of causes, adding a "caused by" part for each, and
    // stops at an exception with no inner one or whose getter fails.
    if (inner && !failed) described += "\ncaused by " + Describe(inner);
    return described;
}

}  // namespace

struct InterpreterDomain::Impl {
    MonoDomain* domain = nullptr;
    MonoImage* host = nullptr;
    // Null until LoadAssembly has succeeded; HasAssembly and InvokeStatic test it.
    MonoImage* image = nullptr;
    MonoClass* behaviourClass = nullptr;
    MonoClass* hostComponentClass = nullptr;
    MonoClass* nodeClass = nullptr;
    MonoMethod* nodeFromId = nullptr;
    MonoProperty* behaviourNode = nullptr;
    // Holds the native address of the BehaviourAdapter behind an interpreted behaviour, written as
    // a 64-bit number in Node_AddComponent.
    MonoClassField* behaviourAdaptor = nullptr;
    MonoProperty* hostComponentNode = nullptr;
    // Interpreted code may hand delegates and add or remove bridge handlers from any thread.
    std::mutex lock;
    std::map<std::string, std::uint32_t, std::less<>> handed;     // delegates handed over, by name
    std::map<int, std::pair<int, std::uint32_t>> bridgeHandlers;  // id -> (event kind, handle)
    // A plain back pointer, set in the domain's constructor; the domain owns this object, so the
    // pointer cannot outlast it.
    InterpreterDomain* owner = nullptr;

    /// Reports a failure of interpreted code; true when there was one.
    bool Failed(MonoObject* exception, std::string_view where) {
        // Callers pass the exception slot straight after an invocation, so null is the ordinary
        // case and leaves lastError as it was.
        if (!exception) return false;
        owner->lastError = Describe(exception);
        Log::E(fmt::format("热更代码异常（{}）：{}", where, owner->lastError));
        return true;
    }

    MonoObject* NodeObject(std::int64_t id) {
        // The runtime takes a value-type argument as a pointer to the value, so the array holds
        // the address of id.
        void* args[] = {&id};
        MonoObject* exception = nullptr;
        MonoObject* node = Mono().mono_runtime_invoke(nodeFromId, nullptr, args, &exception);
        return Failed(exception, "Node") ? nullptr : node;
    }
};

namespace {

// The shared pointer ends with this function, so the result does not keep the domain alive. Use it
// within the current call and do not store it.
InterpreterDomain::Impl* Live() {
    const auto domain = InterpreterDomain::Current();
    return domain ? &domain->Inner() : nullptr;
}

// --- The calls of the host library -----------------------------------------------------------------

std::int64_t Node_Find(MonoString* path) {
    const std::string text = Utf8(path);
    engine::Node* node = engine::SceneManager::Active().Find(text);
    // The active scene is searched first, so its node wins when the persistent scene has one at
    // the same path.
    if (!node) node = engine::SceneManager::Persistent().Find(text);
    return IdOf(node);
}

std::int64_t Node_Child(std::int64_t id, MonoString* path) {
    engine::Node* node = NodeOf(id);
    return node ? IdOf(node->Find(Utf8(path))) : 0;
}

MonoBoolean Node_Alive(std::int64_t id) {
    return NodeOf(id) != nullptr;
}

MonoString* Node_Name(std::int64_t id) {
    engine::Node* node = NodeOf(id);
    // The string is made in the calling code's current domain. A missing node gives an empty name,
    // not null.
    return Mono().mono_string_new(Mono().mono_domain_get(), node ? node->Name().c_str() : "");
}

void Node_GetPosition(std::int64_t id, float* x, float* y) {
    const engine::Node* node = NodeOf(id);
    // Both outputs are written even for a missing node, so the caller reads (0, 0) and not
    // leftover values.
    const glm::vec2 at = node ? node->Position() : glm::vec2(0);
    *x = at.x;
    *y = at.y;
}

void Node_SetPosition(std::int64_t id, float x, float y) {
    if (engine::Node* node = NodeOf(id)) node->SetPosition({x, y});
}

float Node_GetAngle(std::int64_t id) {
    const engine::Node* node = NodeOf(id);
    return node ? node->Angle() : 0;
}

void Node_SetAngle(std::int64_t id, float degrees) {
    if (engine::Node* node = NodeOf(id)) node->SetAngle(degrees);
}

void Node_SetActive(std::int64_t id, MonoBoolean active) {
    if (engine::Node* node = NodeOf(id)) node->SetActive(active != 0);
}

MonoString* Node_GetText(std::int64_t id) {
    const engine::Node* node = NodeOf(id);
    const engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return Mono().mono_string_new(Mono().mono_domain_get(), text ? text->GetText().c_str() : "");
}

void Node_SetText(std::int64_t id, MonoString* value) {
    engine::Node* node = NodeOf(id);
    if (engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr) text->SetText(Utf8(value));
}

MonoClass* ClassOf(MonoReflectionType* type) {
    return type ? Mono().mono_class_from_mono_type(Mono().mono_reflection_type_get_type(type)) : nullptr;
}

// Makes a new managed object that holds just the node; the native component itself is not stored
// in it. Two lookups of the same component therefore give two different objects, which must not be
// compared by reference.
MonoObject* HostWrapper(InterpreterDomain::Impl& live, MonoClass* klass, std::int64_t id) {
    MonoObject* wrapper = Mono().mono_object_new(live.domain, klass);
    MonoObject* node = live.NodeObject(id);
    void* args[] = {node};
    MonoObject* exception = nullptr;
    Mono().mono_property_set_value(live.hostComponentNode, wrapper, args, &exception);
    return live.Failed(exception, "HostComponent") ? nullptr : wrapper;
}

// Add-component: an interpreted type gets an adaptor component that holds a new instance (made
// without running its constructor, as a component's fields are set by the engine, not by new), then
// wakes; a host type is added by its registered name.
MonoObject* Node_AddComponent(std::int64_t id, MonoReflectionType* type) {
    InterpreterDomain::Impl* live = Live();
    engine::Node* node = NodeOf(id);
    MonoClass* klass = ClassOf(type);
    if (!live || !node || !klass) return nullptr;
    MonoApi& m = Mono();
    try {
        // The test also holds for the base class itself, which is why that one is excluded
        // separately: a bare Behaviour has nothing to run.
        if (m.mono_class_is_subclass_of(klass, live->behaviourClass, false) &&
            klass != live->behaviourClass) {
            MonoObject* instance = m.mono_object_new(live->domain, klass);
            // The strong handle comes before the further steps, since those can allocate and so
            // start a collection. Link passes its ownership to the adapter, which is why it is not
            // freed here.
            const std::uint32_t handle = m.mono_gchandle_new(instance, false);
            BehaviourAdapter& adapter = node->AddComponent<BehaviourAdapter>();
            adapter.Link(handle, InterpreterDomain::Current());
            MonoObject* nodeObject = live->NodeObject(id);
            void* args[] = {nodeObject};
            MonoObject* exception = nullptr;
            // The node and the adaptor address are set before RunAwake, so the interpreted Awake
            // can already use them.
            m.mono_property_set_value(live->behaviourNode, instance, args, &exception);
            auto host = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&adapter));
            // The runtime copies as many bytes as the field is wide, so the managed field has to
            // be a 64-bit integer.
            m.mono_field_set_value(instance, live->behaviourAdaptor, &host);
            adapter.RunAwake();
            return instance;
        }
        if (m.mono_class_is_subclass_of(klass, live->hostComponentClass, false)) {
            // The managed class name is the key to the native registry, so a wrapper class must
            // bear exactly the name its component is registered under.
            const engine::ComponentType* hostType =
                engine::ComponentRegistry::Find(m.mono_class_get_name(klass));
            if (!hostType || !hostType->make) {
                Log::E(fmt::format("no game component named {}", m.mono_class_get_name(klass)));
                return nullptr;
            }
            node->AddComponentByType(*hostType);
            return HostWrapper(*live, klass, id);
        }
        Log::E(fmt::format("{} is neither a Behaviour nor a HostComponent", TypeName(klass)));
    } catch (const std::exception& failure) {
        // A C++ exception must not unwind through the interpreter's frames, so it ends here as a
        // log line and a null result.
        Log::E(fmt::format("AddComponent {}: {}", TypeName(klass), failure.what()));
    }
    return nullptr;
}

// Get-component: an interpreted type matches only an instance of exactly that type.
MonoObject* Node_GetComponent(std::int64_t id, MonoReflectionType* type) {
    InterpreterDomain::Impl* live = Live();
    engine::Node* node = NodeOf(id);
    MonoClass* klass = ClassOf(type);
    if (!live || !node || !klass) return nullptr;
    MonoApi& m = Mono();
    if (m.mono_class_is_subclass_of(klass, live->behaviourClass, false)) {
        for (const auto& component : node->Components()) {
            const auto* adapter = dynamic_cast<const BehaviourAdapter*>(component.get());
            // An adapter that has not been linked has handle 0 and is passed over.
            if (!adapter || !adapter->Instance()) continue;
            MonoObject* instance = m.mono_gchandle_get_target(adapter->Instance());
            // Classes are compared by identity: with B derived from A, asking for A does not find
            // a B.
            if (instance && m.mono_object_get_class(instance) == klass) return instance;
        }
        return nullptr;
    }
    if (m.mono_class_is_subclass_of(klass, live->hostComponentClass, false)) {
        const std::string name = m.mono_class_get_name(klass);
        for (const auto& component : node->Components())
            if (component->TypeName() == name) return HostWrapper(*live, klass, id);
    }
    return nullptr;
}

std::int64_t Resources_Instantiate(MonoString* path, std::int64_t parentId) {
    const std::string resource = Utf8(path);
    try {
        // With a living parent the copy is made beneath it. An id of 0 or of a node that is gone
        // falls through to the lines below, where the tree joins the active scene instead.
        if (engine::Node* parent = NodeOf(parentId))
            return IdOf(LoadManager::Inst()->LoadTemplateAndInstantiate(resource, *parent));
        std::unique_ptr<engine::Node> tree = LoadManager::Inst()->LoadTemplate(resource);
        return tree ? IdOf(&engine::SceneManager::Active().Adopt(std::move(tree))) : 0;
    } catch (const std::exception& failure) {
        Log::E(fmt::format("Instantiate {}: {}", resource, failure.what()));
        return 0;
    }
}

MonoBoolean Resources_SetSprite(std::int64_t id, MonoString* path) {
    engine::Node* node = NodeOf(id);
    engine::Image* image = node ? node->GetComponent<engine::Image>() : nullptr;
    if (!image) return false;
    engine::Sprite sprite = LoadManager::Inst()->Load<engine::Sprite>(Utf8(path));
    // A sprite that does not load leaves the present picture in place and gives false.
    if (!sprite) return false;
    image->SetSprite(std::move(sprite));
    return true;
}

float Audio_Play(MonoString* path) {
    const engine::AudioClip clip = LoadManager::Inst()->Load<engine::AudioClip>(Utf8(path));
    // A missing clip gives -1, which cannot be mistaken for a length. With the sound off the
    // length is still returned, so interpreted code that waits for the clip keeps its timing.
    if (!clip) return -1;
    if (Global::soundOn) engine::SoundPlayer::Play(clip, {AudioManager::Inst()->GetSoundVolumeValue()});
    return clip.Length();
}

void Log_Write(int level, MonoString* color, MonoString* message) {
    const std::string text = Utf8(message);
    // Level 2 is an error and 1 a warning; any other number is plain information, coloured when a
    // colour was passed.
    if (level == 2) {
        Log::E(text);
    } else if (level == 1) {
        Log::W(text);
    } else if (color) {
        Log::CI(Utf8(color), text);
    } else {
        Log::I(text);
    }
}

// Kinds 0 to 4 are events without an argument, and FlagEvent takes 5 and 6, which carry a bool.
// The sets must not overlap: Bridge_Add asks here first, and Bridge_Remove asks both. The numbers
// come from interpreted code, so changing them here breaks its handlers.
HotEvent<>* PlainEvent(ILBehaviourBridge& bridge, int kind) {
    switch (kind) {
        case 0: return &bridge.onUpdate;
        case 1: return &bridge.onGUI;
        case 2: return &bridge.onFixedUpdate;
        case 3: return &bridge.onLateUpdate;
        case 4: return &bridge.onApplicationQuit;
        default: return nullptr;
    }
}

HotEvent<bool>* FlagEvent(ILBehaviourBridge& bridge, int kind) {
    return kind == 5 ? &bridge.onApplicationFocus : kind == 6 ? &bridge.onApplicationPause : nullptr;
}

// Any delegate is accepted: the runtime calls it whatever its signature (see ILDelegateRegister).
int Bridge_Add(int kind, MonoObject* handler) {
    InterpreterDomain::Impl* live = Live();
    if (!live || !handler) return 0;
    // The strong handle keeps the delegate from being collected while only native code refers to
    // it.
    const std::uint32_t handle = Mono().mono_gchandle_new(handler, false);
    const std::weak_ptr<InterpreterDomain> owner = InterpreterDomain::Current();
    // The callback holds the domain weakly and checks it before it touches the handle. A handler
    // that outlives its domain in the bridge therefore returns at once.
    const auto call = [owner, handle](void** args, const char* where) {
        const auto domain = owner.lock();
        if (!domain) return;
        MonoObject* exception = nullptr;
        Mono().mono_runtime_delegate_invoke(Mono().mono_gchandle_get_target(handle), args, &exception);
        domain->Inner().Failed(exception, where);
    };
    ILBehaviourBridge& bridge = *ILBehaviourBridge::Inst();
    int id = 0;
    if (HotEvent<>* plain = PlainEvent(bridge, kind)) {
        id = plain->Add([call] { call(nullptr, "bridge event"); });
    } else if (HotEvent<bool>* flag = FlagEvent(bridge, kind)) {
        id = flag->Add([call](bool value) {
            // The argument array needs the address of a value in the runtime's own boolean type,
            // so the C++ bool is copied first.
            MonoBoolean raw = value;
            void* args[] = {&raw};
            call(args, "bridge event");
        });
    }
    // The id is still 0 when the kind fits neither event set; the handle then has no user and is
    // given back.
    if (id == 0) {
        Mono().mono_gchandle_free(handle);
        return 0;
    }
    std::lock_guard hold(live->lock);
    live->bridgeHandlers[id] = {kind, handle};
    return id;
}

void Bridge_Remove(int kind, int id) {
    InterpreterDomain::Impl* live = Live();
    ILBehaviourBridge& bridge = *ILBehaviourBridge::Inst();
    // The handler leaves the bridge before its handle is freed, so no later event can reach a
    // freed handle. This step also runs when no domain is left.
    if (HotEvent<>* plain = PlainEvent(bridge, kind)) plain->Remove(id);
    if (HotEvent<bool>* flag = FlagEvent(bridge, kind)) flag->Remove(id);
    if (!live) return;
    std::lock_guard hold(live->lock);
    if (const auto found = live->bridgeHandlers.find(id); found != live->bridgeHandlers.end()) {
        Mono().mono_gchandle_free(found->second.second);
        live->bridgeHandlers.erase(found);
    }
}

MonoBoolean Host_Hand(MonoString* name, MonoObject* handler) {
    InterpreterDomain::Impl* live = Live();
    if (!live || !handler) return false;
    const std::string key = Utf8(name);
    // The lock covers both the release of an earlier delegate and the storing of the new one.
    // Handing a name twice replaces the first delegate, whose handle would otherwise stay
    // allocated.
    std::lock_guard hold(live->lock);
    if (const auto old = live->handed.find(key); old != live->handed.end())
        Mono().mono_gchandle_free(old->second);
    live->handed[key] = Mono().mono_gchandle_new(handler, false);
    Log::I("handed to the host: " + key);
    return true;
}

float Time_DeltaTime() {
    return engine::Time::DeltaTime();
}

void RegisterCalls() {
    MonoApi& m = Mono();
    // Raw calls stay in the runtime's managed state, so they may call the runtime's functions
    // (strings, objects, invocations) themselves.
    const auto add = [&m](const char* name, const void* function) {
        // The full name looks like "HotHost.Native::Node_Find". The runtime binds by this name and
        // does not check the C++ signature, so parameters and result must agree with the managed
        // declaration.
        m.mono_dangerous_add_raw_internal_call(fmt::format("{}.Native::{}", hostNamespace, name).c_str(),
                                               function);
    };
    add("Node_Find", reinterpret_cast<const void*>(&Node_Find));
    add("Node_Child", reinterpret_cast<const void*>(&Node_Child));
    add("Node_Alive", reinterpret_cast<const void*>(&Node_Alive));
    add("Node_Name", reinterpret_cast<const void*>(&Node_Name));
    add("Node_GetPosition", reinterpret_cast<const void*>(&Node_GetPosition));
    add("Node_SetPosition", reinterpret_cast<const void*>(&Node_SetPosition));
    add("Node_GetAngle", reinterpret_cast<const void*>(&Node_GetAngle));
    add("Node_SetAngle", reinterpret_cast<const void*>(&Node_SetAngle));
    add("Node_SetActive", reinterpret_cast<const void*>(&Node_SetActive));
    add("Node_GetText", reinterpret_cast<const void*>(&Node_GetText));
    add("Node_SetText", reinterpret_cast<const void*>(&Node_SetText));
    add("Node_AddComponent", reinterpret_cast<const void*>(&Node_AddComponent));
    add("Node_GetComponent", reinterpret_cast<const void*>(&Node_GetComponent));
    add("Resources_Instantiate", reinterpret_cast<const void*>(&Resources_Instantiate));
    add("Resources_SetSprite", reinterpret_cast<const void*>(&Resources_SetSprite));
    add("Audio_Play", reinterpret_cast<const void*>(&Audio_Play));
    add("Log_Write", reinterpret_cast<const void*>(&Log_Write));
    add("Bridge_Add", reinterpret_cast<const void*>(&Bridge_Add));
    add("Bridge_Remove", reinterpret_cast<const void*>(&Bridge_Remove));
    add("Host_Hand", reinterpret_cast<const void*>(&Host_Hand));
    add("Time_DeltaTime", reinterpret_cast<const void*>(&Time_DeltaTime));
}

/// Starts the runtime once per process, in interpreter mode.
bool StartRuntime(std::string& error) {
    static bool started = false;
    static std::string failure;
    // Later calls repeat the outcome of the first: an empty failure text means success, and a
    // failed start is not tried again in this process.
    if (started) return failure.empty() ? true : (error = failure, false);
    started = true;
    MonoApi& m = Mono();
    if (!m.Load(failure)) {
        error = failure;
        return false;
    }
    // The host calls into the runtime from plain native code at any moment (frame relays, handed
    // delegates); signal-based suspension has no thread states for that to upset.
    ::setenv("MONO_THREADS_SUSPEND", "preemptive", 0);
    m.mono_config_parse(nullptr);
    // The sentinel after the public modes selects the interpreter for everything, mscorlib included.
    m.mono_jit_set_aot_mode(MONO_AOT_MODE_LAST);
    // The environment variable and the execution mode above take effect at initialisation, so they
    // have to be set before this call.
    if (!m.mono_jit_init_version("milktea", "v4.0.30319")) {
        failure = "the interpreter runtime did not start";
        error = failure;
        return false;
    }
    // Registration needs the started runtime and comes before Create opens the host library, so
    // the native methods are known when managed code first calls them.
    RegisterCalls();
    return true;
}

}  // namespace

InterpreterDomain::InterpreterDomain() : impl(std::make_unique<Impl>()) {
    impl->owner = this;
}

InterpreterDomain::~InterpreterDomain() {
    if (!Mono().loaded) return;
    // The handles are freed under the lock because Host_Hand changes the same map from other
    // threads.
    std::lock_guard hold(impl->lock);
    for (auto& [name, handle] : impl->handed) Mono().mono_gchandle_free(handle);
    // Bridge handlers stay registered with the bridge but find their domain gone and do nothing.
}

bool InterpreterDomain::RuntimeLoaded() {
    return Mono().loaded;
}

std::shared_ptr<InterpreterDomain> InterpreterDomain::Current() {
    return Newest().lock();
}

std::shared_ptr<InterpreterDomain> InterpreterDomain::Create(std::string& error) {
    if (!StartRuntime(error)) return nullptr;
    MonoApi& m = Mono();
    std::shared_ptr<InterpreterDomain> made(new InterpreterDomain());
    Impl& d = *made->impl;
    // The counter gives the domains names of their own: HotQuill1, HotQuill2 and so on.
    static int count = 0;
    d.domain = m.mono_domain_create_appdomain(const_cast<char*>(fmt::format("HotQuill{}", ++count).c_str()),
                                              nullptr);
    // Making the domain current matters beyond this method, as the host calls create their strings
    // in whichever domain is current.
    if (!d.domain || !m.mono_domain_set(d.domain, false)) {
        error = "cannot make an interpreter domain";
        return nullptr;
    }
    const std::string library = (engine::DataPaths::Packaged() / hostLibrary).string();
    MonoAssembly* host = m.mono_domain_assembly_open(d.domain, library.c_str());
    if (!host) {
        error = "cannot load the host library " + library;
        return nullptr;
    }
    d.host = m.mono_assembly_get_image(host);
    d.behaviourClass = m.mono_class_from_name(d.host, hostNamespace, "Behaviour");
    d.hostComponentClass = m.mono_class_from_name(d.host, hostNamespace, "HostComponent");
    d.nodeClass = m.mono_class_from_name(d.host, hostNamespace, "Node");
    // The classes are checked before their members are looked up, since those lookups need a class
    // to search.
    if (!d.behaviourClass || !d.hostComponentClass || !d.nodeClass) {
        error = "the host library lacks its base types";
        return nullptr;
    }
    // The last argument is the parameter count: FromId takes the node's number.
    d.nodeFromId = m.mono_class_get_method_from_name(d.nodeClass, "FromId", 1);
    d.behaviourNode = m.mono_class_get_property_from_name(d.behaviourClass, "node");
    d.behaviourAdaptor = m.mono_class_get_field_from_name(d.behaviourClass, "adaptor");
    d.hostComponentNode = m.mono_class_get_property_from_name(d.hostComponentClass, "node");
    if (!d.nodeFromId || !d.behaviourNode || !d.behaviourAdaptor || !d.hostComponentNode) {
        error = "the host library lacks its members";
        return nullptr;
    }
    // Published only once everything above is in place. An earlier return destroys the unfinished
    // domain and leaves Current as it was.
    Newest() = made;
    return made;
}

bool InterpreterDomain::LoadAssembly(std::span<const std::uint8_t> dll,
                                     std::optional<std::span<const std::uint8_t>> pdb, std::string& error) {
    MonoApi& m = Mono();
    if (dll.empty()) {
        error = "no assembly bytes";
        return false;
    }
    // Each domain's image gets a name of its own, so the runtime's image cache never hands back the
    // assembly of an earlier domain.
    const std::string name = fmt::format("HotQuill-{}.dll", m.mono_domain_get_id(impl->domain));
    MonoImageOpenStatus status = MONO_IMAGE_OK;
    // The first true asks the runtime to copy the bytes, so the caller's buffer need not outlive
    // this call.
    MonoImage* image = m.mono_image_open_from_data_with_name(
        reinterpret_cast<char*>(const_cast<std::uint8_t*>(dll.data())),
        static_cast<std::uint32_t>(dll.size()), true, &status, false, name.c_str());
    if (!image || status != MONO_IMAGE_OK) {
        error = "the bytes are not an assembly";
        return false;
    }
    MonoAssembly* assembly = m.mono_assembly_load_from_full(image, name.c_str(), &status, false);
    if (!assembly || status != MONO_IMAGE_OK) {
        error = "the assembly does not load";
        return false;
    }
    // Symbols would only serve a debugger, which this host never starts.
    (void)pdb;
    // Set after both the image and the assembly have loaded, so a failed attempt leaves an earlier
    // image in use.
    impl->image = image;
    return true;
}

bool InterpreterDomain::HasAssembly() const {
    return impl->image != nullptr;
}

// The result is the failure text, so none means success, the opposite of the calls that return a
// value. The method must be static and without parameters.
std::optional<std::string> InterpreterDomain::InvokeStatic(std::string_view type, std::string_view method) {
    if (!impl->image) return "no assembly is loaded";
    MonoApi& m = Mono();
    // The call may come while another domain is current, so this one is selected first.
    m.mono_domain_set(impl->domain, false);
    const std::string full(type);
    // The last dot separates namespace and class: "Game.UI.Main" gives "Game.UI" and "Main", and a
    // bare "Main" gives an empty namespace. A nested type cannot be named this way.
    const auto dot = full.rfind('.');
    const std::string space = dot == std::string::npos ? "" : full.substr(0, dot);
    const std::string name = dot == std::string::npos ? full : full.substr(dot + 1);
    MonoClass* klass = m.mono_class_from_name(impl->image, space.c_str(), name.c_str());
    MonoMethod* found =
        klass ? m.mono_class_get_method_from_name(klass, std::string(method).c_str(), 0) : nullptr;
    if (!found) {
        Log::E(fmt::format("no method {}.{}", full, method));
        return fmt::format("no method {}.{}", full, method);
    }
    MonoObject* exception = nullptr;
    m.mono_runtime_invoke(found, nullptr, nullptr, &exception);
    if (impl->Failed(exception, full + "." + std::string(method))) return lastError;
    return std::nullopt;
}

namespace {

/// Runs the delegate handed under `name` without arguments. Its result (null for none) in `result`;
/// false, with `error` set, when nothing was handed so or the delegate threw.
bool InvokeHanded(InterpreterDomain::Impl& impl, std::string_view name, std::string* error,
                  MonoObject*& result) {
    std::uint32_t handle = 0;
    {
        // The lock ends with this block, before the delegate runs. The delegate may itself call
        // Host_Hand, which takes the same non-recursive mutex and would block forever.
        std::lock_guard hold(impl.lock);
        const auto found = impl.handed.find(name);
        if (found != impl.handed.end()) handle = found->second;
    }
    if (!handle) {
        if (error) *error = "nothing was handed as " + std::string(name);
        return false;
    }
    MonoObject* exception = nullptr;
    result =
        Mono().mono_runtime_delegate_invoke(Mono().mono_gchandle_get_target(handle), nullptr, &exception);
    if (impl.Failed(exception, name)) {
        if (error) *error = impl.owner->LastError();
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> InterpreterDomain::CallHandedText(std::string_view name, std::string* error) {
    MonoObject* result = nullptr;
    if (!InvokeHanded(*impl, name, error, result)) return std::nullopt;
    // A delegate that returns null or nothing gives an empty text, which keeps it apart from a
    // failure, where the result is none.
    if (!result) return std::string();
    // A result that is not text (a vector, a number) gives its own text form.
    MonoObject* exception = nullptr;
    MonoString* text = Mono().mono_object_to_string(result, &exception);
    if (impl->Failed(exception, name)) {
        if (error) *error = lastError;
        return std::nullopt;
    }
    return Utf8(text);
}

std::optional<std::uint32_t> InterpreterDomain::CallHandedInstance(std::string_view name,
                                                                   std::string* error) {
    MonoObject* result = nullptr;
    if (!InvokeHanded(*impl, name, error, result)) return std::nullopt;
    if (!result) {
        if (error) *error = std::string(name) + " gave null";
        return std::nullopt;
    }
    // The new strong handle belongs to the caller, who passes it on to an adapter or frees it with
    // ReleaseInstance.
    return Mono().mono_gchandle_new(result, false);
}

namespace {

/// The method of that name without parameters in the instance's class or a base below the host's
/// component base, looked up once.
MonoMethod* Lookup(MonoObject* target, const char* name, InterpreterDomain::MethodCache& cache,
                   MonoClass* stop) {
    MonoApi& m = Mono();
    if (!cache.looked) {
        // Marked before the search, so a missing method is remembered too and later calls skip the
        // walk. The cache does not note the class it was filled for, so it must not be shared
        // between instances of different classes.
        cache.looked = true;
        // The walk ends below the stop class, so methods of the host's own base are not found. An
        // instance that does not derive from it, such as a plain enumerator, is searched up to its
        // root class.
        for (MonoClass* at = m.mono_object_get_class(target); at && at != stop;
             at = m.mono_class_get_parent(at)) {
            if (MonoMethod* method = m.mono_class_get_method_from_name(at, name, 0)) {
                cache.method = method;
                break;
            }
        }
    }
    return static_cast<MonoMethod*>(cache.method);
}

}  // namespace

std::optional<std::string> InterpreterDomain::CallInstanceText(std::uint32_t instance, const char* name,
                                                               MethodCache& cache) {
    MonoApi& m = Mono();
    // The handle gives the object's present address, which a moving collector may change, so it is
    // asked for anew on every call.
    MonoObject* target = m.mono_gchandle_get_target(instance);
    if (!target) return std::nullopt;
    MonoMethod* method = Lookup(target, name, cache, impl->behaviourClass);
    if (!method) return std::nullopt;
    MonoObject* exception = nullptr;
    MonoObject* result = m.mono_runtime_invoke(method, target, nullptr, &exception);
    const std::string where = TypeName(m.mono_object_get_class(target)) + "." + name;
    if (impl->Failed(exception, where)) return std::nullopt;
    // A void method also returns null here, so an empty text means that the call was made and
    // worked.
    if (!result) return std::string();
    MonoString* text = m.mono_object_to_string(result, &exception);
    if (impl->Failed(exception, where)) return std::nullopt;
    return Utf8(text);
}

// The result tells whether the method exists, not whether it succeeded: an exception is logged and
// kept in lastError, and true is still returned. False means that the instance is gone or has no
// such method.
bool InterpreterDomain::CallInstance(std::uint32_t instance, const char* name, MethodCache& cache) {
    MonoApi& m = Mono();
    MonoObject* target = m.mono_gchandle_get_target(instance);
    if (!target) return false;
    if (!cache.looked) {
        cache.looked = true;
        for (MonoClass* at = m.mono_object_get_class(target); at && at != impl->behaviourClass;
             at = m.mono_class_get_parent(at)) {
            if (MonoMethod* method = m.mono_class_get_method_from_name(at, name, 0)) {
                cache.method = method;
                break;
            }
        }
    }
    // The cache remembers a miss as well, so a callback that a class does not define costs one
    // search and afterwards just this test.
    if (!cache.method) return false;
    MonoObject* exception = nullptr;
    m.mono_runtime_invoke(static_cast<MonoMethod*>(cache.method), target, nullptr, &exception);
    impl->Failed(exception, TypeName(m.mono_object_get_class(target)) + "." + name);
    return true;
}

// Prefers a ToString found below the host's behaviour base. One that throws is logged and ends the
// search without trying the bases, and the result is then the full type name, as it is for a
// behaviour that defines none.
std::string InterpreterDomain::InstanceText(std::uint32_t instance) {
    MonoApi& m = Mono();
    MonoObject* target = m.mono_gchandle_get_target(instance);
    if (!target) return {};
    MonoClass* own = m.mono_object_get_class(target);
    for (MonoClass* at = own; at && at != impl->behaviourClass; at = m.mono_class_get_parent(at)) {
        if (MonoMethod* method = m.mono_class_get_method_from_name(at, "ToString", 0)) {
            MonoObject* exception = nullptr;
            MonoObject* text = m.mono_runtime_invoke(method, target, nullptr, &exception);
            if (!impl->Failed(exception, "ToString")) return Utf8(reinterpret_cast<MonoString*>(text));
            break;
        }
    }
    return TypeName(own);
}

void InterpreterDomain::ReleaseInstance(std::uint32_t instance) {
    // Static, because adapters may be destroyed after their domain; the handle belongs to the
    // runtime, and the call needs nothing but that.
    if (Mono().loaded) Mono().mono_gchandle_free(instance);
}
