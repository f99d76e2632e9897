#include "hotupdate/ILRegistrations.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "framework/Log.h"
#include "hotupdate/InterpreterDomain.h"

namespace ILAdaptorsRegister {

void InitAdaptors(InterpreterDomain& domain) {
    auto& r = domain.Registrations();
    // IDisposable and IAsyncStateMachine are implemented by interpreted classes directly; only the
    // scene component needs a host-side stand-in, the BehaviourAdapter component.
    r.adaptors = {"IDisposableAdapter", "BehaviourAdapter", "IAsyncStateMachineClassInheritanceAdaptor"};
    // The vector types are value types of the host library; the runtime keeps them unboxed and runs
    // their operators as ordinary interpreted code.
    r.binders = {"Vector2Binder", "Vector3Binder", "QuaternionBinder"};
}

}  // namespace ILAdaptorsRegister

namespace ILDelegateRegister {

void InitDelegates(InterpreterDomain& domain) {
    // The runtime calls a delegate of any signature as it is and turns interpreted delegates into
    // host delegate types by itself, so none of these needs a convertor; the host accepts every
    // delegate it is handed. The list records the signatures the host library's code works with,
    // in the runtime's type names. Engine types that the host library does not have (raycast
    // results, bone weights, UI vertices and the like) have no entry.
    auto& delegates = domain.Registrations().delegates;
    delegates = {
        // Method delegates.
        "System.Action<System.IDisposable>",
        "System.Action<HotHost.Behaviour>",
        "System.Action<System.Threading.Tasks.Task>",
        "System.Action<System.Object,System.Threading.Tasks.UnobservedTaskExceptionEventArgs>",
        "System.Action<System.Single>",
        "System.Action<HotHost.Vector2>",
        "System.Action<System.IAsyncResult>",
        "System.Action<System.Object,System.UnhandledExceptionEventArgs>",
        "System.Action<HotHost.Behaviour,HotHost.Behaviour>",
        "System.Action<System.Object>",
        "System.Action<System.Boolean>",
        "System.Action<System.String>",
        "System.Action<HotHost.Node>",
        "System.Action",
    };
    // Function, predicate and comparison of each value kind.
    for (const char* kind :
         {"HotHost.HostComponent", "System.Object", "System.Int32", "System.Single", "HotHost.Node",
          "HotHost.Vector3", "HotHost.Vector2", "System.String", "System.Type", "HotHost.Behaviour"}) {
        delegates.push_back(fmt::format("System.Func<{}>", kind));
        delegates.push_back(fmt::format("System.Predicate<{}>", kind));
        delegates.push_back(fmt::format("System.Comparison<{}>", kind));
    }
    for (const char* other :
         {"System.Predicate<System.DateTime>", "System.Predicate<System.Reflection.MethodInfo>",
          "System.Func<System.Boolean>", "System.Func<System.Threading.Tasks.Task>",
          "System.Func<System.String,System.Int32,System.Char,System.Char>", "System.Threading.ThreadStart",
          "System.Threading.ParameterizedThreadStart", "System.Threading.WaitCallback",
          "System.Threading.SendOrPostCallback", "System.UnhandledExceptionEventHandler",
          "System.EventHandler<System.Threading.Tasks.UnobservedTaskExceptionEventArgs>"})
        delegates.push_back(other);
}

}  // namespace ILDelegateRegister

namespace ILCustomDelegateRegister {

void InitDelegates(InterpreterDomain&) {
    Log::CI("A83131", "自定义委托实现 绑定添加 ***********************  ");
}

}  // namespace ILCustomDelegateRegister

namespace ILInterpreterInit {

void SetupRedirection(InterpreterDomain& domain) {
    domain.Registrations().redirections = {"HotHost.Node.AddComponent<T>", "HotHost.Node.GetComponent<T>"};
}

}  // namespace ILInterpreterInit

namespace InterpreterBindings {

const char* vector2Binder = "";
const char* vector3Binder = "";
const char* quaternionBinder = "";

void Initialize(InterpreterDomain& domain) {
    const auto& binders = domain.Registrations().binders;
    const auto take = [&binders](const char* name) {
        return std::find(binders.begin(), binders.end(), name) != binders.end() ? name : "";
    };
    vector2Binder = take("Vector2Binder");
    vector3Binder = take("Vector3Binder");
    quaternionBinder = take("QuaternionBinder");
}

}  // namespace InterpreterBindings
