#pragma once
// An on-off control: a tap flips it, a graphic (a tick, a highlight) shows while it is on. Toggles
// that share a ToggleGroup are exclusive: turning one on turns the others off, and unless the group
// allows it, the one that is on cannot be turned off by a tap.

#include <vector>

#include "engine/ui/Button.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
public:
    void Describe(Fields& f) override;

    /// Raised with the new state whenever it changes (not by SetIsOnWithoutNotify).
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    /// The graphic shown while on.
    void SetGraphic(Graphic* value);
    ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEvent&) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsLoaded() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowState();

    bool isOn = false;
    Ref<Graphic> graphic;  // shown while on
    Ref<ToggleGroup> group;
    bool registered = false;
};

class ToggleGroup : public Component {
public:
    void Describe(Fields& f) override { f("allowSwitchOff", allowSwitchOff); }

    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }
    bool AnyTogglesOn() const;
    /// The toggles of the group that are on (one at most, unless set by hand).
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

protected:
    /// A group that must keep one on turns its first toggle on when none is.
    void Start() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// `toggle` turned on: the others go off.
    void NotifyOn(Toggle& toggle, bool notify);

    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine
