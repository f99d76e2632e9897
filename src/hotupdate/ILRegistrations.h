#pragma once
// What the interpreter domain is told before the hot-fix entry runs. The embedded runtime already
// does much of what an interpreter's registrations are for: interpreted classes may implement host
// interfaces (IDisposable, IAsyncStateMachine) directly, value types stay unboxed on its stack, and
// delegates of any signature cross into host code as they are. What remains is recorded here and
// acted on: the adaptor that hosts interpreted components, the delegate signatures the host library
// works with (the host takes a delegate of any signature), and the two component redirections of the
// scene node.

class InterpreterDomain;

namespace ILAdaptorsRegister {
/// IDisposableAdapter, BehaviourAdapter, IAsyncStateMachineClassInheritanceAdaptor, then the binders
/// of the 2D vector, the 3D vector and the quaternion.
void InitAdaptors(InterpreterDomain& domain);
}  // namespace ILAdaptorsRegister

namespace ILDelegateRegister {
/// The delegate signatures of the host library's code, in the runtime's type names.
void InitDelegates(InterpreterDomain& domain);
}  // namespace ILDelegateRegister

namespace ILCustomDelegateRegister {
/// A place for further registrations; it only logs.
void InitDelegates(InterpreterDomain& domain);
}  // namespace ILCustomDelegateRegister

namespace ILInterpreterInit {
/// Node.AddComponent<T> and Node.GetComponent<T> with one type argument go to the host's adaptor.
void SetupRedirection(InterpreterDomain& domain);
}  // namespace ILInterpreterInit

namespace InterpreterBindings {
/// Takes the three value-type binders from the domain. There are no class bindings: interpreted code
/// reaches other host classes through reflection.
void Initialize(InterpreterDomain& domain);
/// The binders taken (empty before Initialize).
extern const char* vector2Binder;
extern const char* vector3Binder;
extern const char* quaternionBinder;
}  // namespace InterpreterBindings
