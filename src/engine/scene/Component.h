#pragma once
// Base of every behaviour that sits on a node. The engine calls its moments: wake when it is made (or
// first activated), enable and disable as it and its node switch, start before its first update, then
// update, late update and fixed steps each frame, and pause, focus and quit for the application.
// A moment that a type does not override unschedules itself the first time it runs, so idle components
// cost nothing per frame. Overrides must not call the empty base versions.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Node;
class Fields;

/// The per-frame moments a component can take part in.
enum class Moment : std::uint8_t { Update, LateUpdate, FixedUpdate, GUI, Count };

class Component : public Object {
public:
    ~Component() override;

    Node& GetNode() const { return *node; }
    /// The component's own switch.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled and on an active node.
    bool ActiveAndEnabled() const;
    /// The registered type name, as templates write it.
    const std::string& TypeName() const;

    template <class T>
    T* GetComponent() const;

    /// The fields that templates set and that copies carry over.
    virtual void Describe(Fields&) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { Unschedule(Moment::Update); }
    virtual void LateUpdate() { Unschedule(Moment::LateUpdate); }
    virtual void FixedUpdate() { Unschedule(Moment::FixedUpdate); }
    virtual void OnGUI() { Unschedule(Moment::GUI); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    /// After a copy or a template has set every field and resolved its references, before wake.
    virtual void OnFieldsLoaded() {}
    /// A child of the node came, went, moved among its siblings, switched on or off, or changed its
    /// size, anchors or pivot (layouts watch this to know when to run again).
    virtual void OnChildrenChanged() {}

private:
    void Unschedule(Moment moment) { moments &= ~(1u << static_cast<int>(moment)); }

    friend class Node;
    friend class World;
    friend struct ComponentAccess;

    Node* node = nullptr;
    const struct ComponentType* type = nullptr;
    std::uint8_t moments = 0xF;  // bit per Moment still scheduled
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool live = false;  // counted as enabled: OnEnable ran without a matching OnDisable
    bool destroying = false;
    int slots[static_cast<int>(Moment::Count)] = {-1, -1, -1, -1};
};

}  // namespace engine
