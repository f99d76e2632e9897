/*
 * Gathers the controllers below a node into four lists, one per contract, and forwards each
 * life-cycle call along the matching list. Init and Reacquire fill the lists, so a show, hide or
 * refresh before them reaches no child. A child destroyed since then stays listed but is skipped,
 * because its component reference tests false. Button clicks enter through Refresh, which ends in
 * the public UpdateFun.
 */
#include "ui/ControllerBase.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace {

/// Every component of the active subtree with the contract I, apart from `self`.
template <class I>
void CollectOf(const engine::Node& root, const engine::Component& self, auto& list) {
    std::vector<engine::Component*> components;
    root.GetComponentsInChildren<engine::Component>(components);
    for (engine::Component* component : components) {
        if (component == &self) continue;
        // The cast asks for the controller contract itself, so one component can land in several
        // lists, while a plain IInit component does not count.
        if (auto* controller = dynamic_cast<I*>(component))
            list.push_back({engine::Ref<engine::Component>(component), controller});
    }
}

}  // namespace

void ControllerBase::Init() {
    if (initDone) return;
    initDone = true;  // set first: a child controller's subtree search must not start this one again
    // Runs before the search, so controllers that InitChild adds to the active subtree are found
    // as well.
    InitChild();
    // A Reacquire made from InitChild would have filled the lists already; emptying them keeps
    // Collect from listing those children twice.
    _inits.clear(), _shows.clear(), _hides.clear(), _updates.clear();
    Collect();
    InitChildren();
    // Gathered after the children's Init, so that buttons they create are bound too.
    std::vector<engine::Button*> buttons;
    GetNode().GetComponentsInChildren<engine::Button>(buttons);
    for (engine::Button* button : buttons) button->onClick.AddListener([this] { Refresh(); }, AsOwner());
}

void ControllerBase::Collect() {
    CollectOf<IControllerInit>(GetNode(), *this, _inits);
    CollectOf<IControllerShow>(GetNode(), *this, _shows);
    CollectOf<IControllerHide>(GetNode(), *this, _hides);
    CollectOf<IControllerUpdate>(GetNode(), *this, _updates);
}

void ControllerBase::InitChildren() {
    // Walked by index, since a child's Init may call Reacquire on this controller and grow the
    // list, which would invalidate iterators.
    for (std::size_t i = 0; i < _inits.size(); ++i)
        if (IControllerInit* child = _inits[i].Get()) child->Init();
}

void ControllerBase::Reacquire() {
    Collect();
    InitChildren();
}

void ControllerBase::BaseShow(const std::any& data) {
    for (std::size_t i = 0; i < _shows.size(); ++i)
        if (IControllerShow* child = _shows[i].Get()) child->BaseShow(data);
}

void ControllerBase::BaseHide(const std::any& data) {
    for (std::size_t i = 0; i < _hides.size(); ++i)
        if (IControllerHide* child = _hides[i].Get()) child->BaseHide(data);
}

void ControllerBase::UpdateFun() {
    for (std::size_t i = 0; i < _updates.size(); ++i)
        if (IControllerUpdate* child = _updates[i].Get()) child->UpdateFun();
}

void ControllerBase::AddUpdateListener(std::function<void()> update) {
    if (update) _onUpdate.push_back(std::move(update));
}

void ControllerBase::Refresh() {
    // A copy: a listener may add listeners.
    const std::vector<std::function<void()>> listeners = _onUpdate;
    for (const auto& listener : listeners) listener();
    UpdateFun();
}

UiUtil& ControllerBase::Util() {
    if (UiUtil* util = GetComponent<UiUtil>()) return *util;
    UiUtil& util = GetNode().AddComponent<UiUtil>();
    util.Init();
    return util;
}
