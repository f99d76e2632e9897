#include "hotupdate/ILRegistrations.h"

#include <algorithm>
#include <string>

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
    // The delegate types the host keeps and calls: the bridge's events and the handed callbacks. The
    // runtime converts every other delegate by itself, so convertors need no registration.
    domain.Registrations().delegates = {
        "System.Action",
        "System.Action<System.Boolean>",
        "System.Action<System.Single>",
        "System.Action<System.String>",
        "System.Action<System.Object>",
        "System.Action<HotHost.Vector2>",
        "System.Action<HotHost.Node>",
        "System.Func<System.Boolean>",
        "System.Func<System.Object>",
        "System.Func<System.String>",
        "System.Func<System.Int32>",
        "System.Func<System.Single>",
        "System.Predicate<System.Object>",
        "System.Comparison<System.Object>",
    };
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
