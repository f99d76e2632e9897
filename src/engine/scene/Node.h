#pragma once
// A node of the scene: a name, a place in the tree, an anchored rectangle with its transform, and the
// components that give it behaviour. A parent owns its children and a node its components; every
// other reference is a Ref that reads as null once the node is gone. Destruction is deferred to the
// end of the frame, so a node can be destroyed safely from inside its own callbacks.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

class Scene;

/// A rectangle by its lower-left corner and size, in some node's local units.
struct Rect {
    glm::vec2 min{0, 0};
    glm::vec2 size{0, 0};
    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    // --- Tree ---------------------------------------------------------------------------------------
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    std::size_t ChildCount() const { return children.size(); }
    Node* Child(std::size_t index) const { return index < children.size() ? children[index].get() : nullptr; }
    /// Makes a new child at the end.
    Node& AddChild(std::string childName);
    /// Takes ownership of `child` and puts it at `index` (the end by default).
    Node& Adopt(std::unique_ptr<Node> child, std::size_t index = static_cast<std::size_t>(-1));
    /// Moves this node under `newParent` (null: a root of its scene). With `keepWorld` the world
    /// position stays where it is.
    void SetParent(Node* newParent, bool keepWorld = false);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// A descendant by a path of names such as "bar/fill"; "Name[2]" picks the third sibling of that
    /// name, ".." goes up. Null when there is none.
    Node* Find(std::string_view path) const;
    /// First descendant (depth first) with this name.
    Node* FindDeep(std::string_view childName) const;
    /// The path of names from the root, "a/b/c".
    std::string Path() const;
    /// The same with an index for siblings that share a name: "Canvas/List/Item[2]" (the first is
    /// plain "Item"); Find and the driver read it back.
    std::string IndexedPath() const;
    Node& Root();
    bool IsAncestorOf(const Node& other) const;

    // --- Life ---------------------------------------------------------------------------------------
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    /// Asks for the node and its subtree to go at the end of the frame.
    void Destroy();
    bool Destroying() const { return destroying; }
    /// Keeps a root node alive across scene loads.
    void MarkPersistent();
    bool Persistent() const;
    Scene* GetScene() const { return scene; }
    /// Render and hit-test layer (a bit index into a camera's mask).
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    /// Sets the layer of this node and all below it.
    void SetLayerDeep(int value);

    // --- Components ---------------------------------------------------------------------------------
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), TypeOf<T>());
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying)
                return match;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// The component of type T on the descendant at `path` (see Find); null when either is missing.
    template <class T>
    T* FindComponent(std::string_view path) const {
        const Node* found = Find(path);
        return found ? found->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* at = this; at; at = at->parent)
            if (T* found = at->GetComponent<T>()) return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T& GetOrAddComponent() {
        if (T* found = GetComponent<T>()) return *found;
        return AddComponent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Adds a component made by the type registry (templates and copies).
    Component& AddComponentByType(const ComponentType& componentType);
    /// Removes a component at the end of the frame.
    static void DestroyComponent(Component& component);

    // --- Anchored rectangle -------------------------------------------------------------------------
    // The pivot sits at `position` from the anchor point, which lies between anchorMin and anchorMax of
    // the parent's rectangle. On an axis whose anchors differ, `size` is added to the parent's span.
    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    glm::vec2 Position() const { return position; }
    glm::vec2 SizeDelta() const { return sizeDelta; }
    glm::vec2 Pivot() const { return pivot; }
    glm::vec2 Scale() const { return scale; }
    float Angle() const { return angle; }  // degrees, counter-clockwise
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPosition(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    void SetPivot(glm::vec2 value);
    void SetScale(glm::vec2 value);
    void SetAngle(float degrees);
    /// Sets the size on both axes as it will be seen, whatever the anchors.
    void SetSize(glm::vec2 size);
    /// The node's rectangle in its own units, pivot at the origin.
    Rect LocalRect() const;
    glm::vec2 Size() const { return LocalRect().size; }
    /// From local units to world units and back.
    const glm::mat3& LocalToWorld() const;
    glm::mat3 WorldToLocal() const;
    glm::vec2 TransformPoint(glm::vec2 local) const;
    glm::vec2 InverseTransformPoint(glm::vec2 world) const;
    glm::vec2 WorldPosition() const { return TransformPoint({0, 0}); }
    void SetWorldPosition(glm::vec2 world);
    /// World corners of the rectangle: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> WorldCorners() const;
    /// Counts changes of the rectangle (its size or its place around the pivot), so that graphics and
    /// layouts see when to rebuild.
    std::uint32_t RectVersion() const;

private:
    friend class World;
    friend class Component;
    friend struct SceneLoader;
    friend class Scene;

    template <class T>
    static const ComponentType& TypeOf() {
        return ComponentRegistry::Of<T>();
    }
    void Attach(std::unique_ptr<Component> component, const ComponentType& componentType);
    void MarkTransformDirty();
    /// Tells the components of this node that its children changed.
    void ChildrenChanged();
    void NotifyParent() {
        if (parent) parent->ChildrenChanged();
    }
    void Recompute() const;
    void UpdateActiveInHierarchy(bool parentActive);
    void SetScene(Scene* value);

    std::string name;
    Node* parent = nullptr;
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = false;  // true once attached under an active scene root
    bool destroying = false;
    bool persistent = false;
    int layer = 0;

    glm::vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    glm::vec2 position{0, 0};
    glm::vec2 sizeDelta{0, 0};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 scale{1, 1};
    float angle = 0;

    // Cached, recomputed on demand after a change above or in an ancestor.
    mutable bool dirty = true;
    mutable Rect rect;
    mutable glm::mat3 world{1.0f};
    mutable std::uint32_t rectVersion = 0;
};

template <class T>
T* Component::GetComponent() const {
    return node->GetComponent<T>();
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return;
    for (const auto& component : components)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying)
            out.push_back(match);
    for (const auto& child : children) child->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace engine
