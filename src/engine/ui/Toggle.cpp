/*
 * Implements a switch that shows a graphic while on, and a group that keeps its members exclusive.
 * A toggle joins its group while enabled, and the registered flag decides whether Set consults the
 * group at all. Turning one on makes the group switch the others off through NotifyOn, which
 * writes their state directly instead of calling Set.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {
ENGINE_COMPONENT(Toggle);
ENGINE_COMPONENT(ToggleGroup);

// --- Toggle ---------------------------------------------------------------------------------------------

void Toggle::Describe(Fields& f) {
    Selectable::Describe(f);
    f("isOn", isOn)("graphic", graphic)("group", group);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* owner = group.Get()) {
        owner->Register(*this);
        registered = true;
        // A toggle that comes in already on wins over the others, which go off without raising
        // their signals.
        if (isOn) owner->NotifyOn(*this, false);
    }
    ShowState();
}

void Toggle::OnDisable() {
    if (ToggleGroup* owner = group.Get(); owner && registered) owner->Unregister(*this);
    // From here Set ignores the group, so a disabled toggle can change freely.
    registered = false;
}

void Toggle::OnFieldsLoaded() {
    Selectable::OnFieldsLoaded();
    ShowState();
}

void Toggle::SetGraphic(Graphic* value) {
    graphic = value;
    ShowState();
}

void Toggle::SetGroup(ToggleGroup* value) {
    // Leaves the old group before the reference is replaced, as the old one could not be reached
    // afterwards. An inactive toggle joins the new group later, in OnEnable.
    if (ToggleGroup* old = group.Get(); old && registered) old->Unregister(*this);
    registered = false;
    group = value;
    if (value && ActiveAndEnabled()) {
        value->Register(*this);
        registered = true;
        if (isOn) value->NotifyOn(*this, true);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) return;
    ToggleGroup* owner = registered ? group.Get() : nullptr;
    // In a group that must keep one on, the one that is on stays on.
    if (!value && owner && !owner->AllowSwitchOff() && owner->ActiveToggles() == std::vector<Toggle*>{this})
        return;
    isOn = value;
    ShowState();
    // The others go off first, so this toggle's own listeners already find the group exclusive.
    if (isOn && owner) owner->NotifyOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowState() {
    if (Graphic* shown = graphic.Get()) shown->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (InteractableInHierarchy() && ActiveAndEnabled()) SetIsOn(!isOn);
}

// --- ToggleGroup ----------------------------------------------------------------------------------------

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end()) toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // References whose toggle is gone are swept out along with the one leaving.
    std::erase_if(toggles, [&toggle](const Ref<Toggle>& ref) { return !ref || ref.Get() == &toggle; });
}

void ToggleGroup::NotifyOn(Toggle& toggle, bool notify) {
    // Walks a copy, because a listener may enable, disable or regroup toggles and so change the
    // list during the loop.
    const std::vector<Ref<Toggle>> members = toggles;
    for (const Ref<Toggle>& ref : members) {
        Toggle* other = ref.Get();
        if (!other || other == &toggle || !other->IsOn()) continue;
        other->isOn = false;
        other->ShowState();
        if (notify) other->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& ref : toggles)
        if (Toggle* toggle = ref.Get(); toggle && toggle->IsOn()) on.push_back(toggle);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    // Lifted for the length of the loop; otherwise the last toggle still on would refuse to go
    // off. The setting is put back afterwards.
    allowSwitchOff = true;
    for (const Ref<Toggle>& ref : std::vector<Ref<Toggle>>(toggles))
        if (Toggle* toggle = ref.Get()) notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    allowSwitchOff = keep;
}

void ToggleGroup::Start() {
    // Otherwise the first live toggle in registration order goes on, with notification; an empty
    // group stays as it is.
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const Ref<Toggle>& ref : toggles)
        if (Toggle* toggle = ref.Get()) {
            toggle->SetIsOn(true);
            return;
        }
}

}  // namespace engine
