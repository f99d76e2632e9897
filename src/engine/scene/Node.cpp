/*
 * Keeps a tree of nodes consistent while nodes are moved, switched on and off, and resized.
 * Ownership runs down through unique_ptr lists, while the parent and scene pointers run back up
 * and are rewritten whenever a node is adopted. Active state is pushed down from the root or
 * parent, waking components on the way and handing them to World. Geometry is lazy instead:
 * setters mark a subtree dirty, and the next read recomputes it from the stale ancestors down.
 * Waking and child-change callbacks run component code that may alter the node, so the loops
 * around them go by index.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <charconv>

#include <glm/gtx/matrix_transform_2d.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
    MarkDead();
    // Children first, so that no component outlives the node it points to.
    children.clear();
    components.clear();
}

// --- Tree ---------------------------------------------------------------------------------------------

Node& Node::AddChild(std::string childName) {
    return Adopt(std::make_unique<Node>(std::move(childName)));
}

// The child must already be out of its former owner's list, as SetParent arranges. An index past
// the end, such as the default, is clamped and so appends.
Node& Node::Adopt(std::unique_ptr<Node> child, std::size_t index) {
    Node& adopted = *child;
    adopted.parent = this;
    // Parent and scene are set before the activation below, because Awake can run inside it and
    // may look at either.
    adopted.SetScene(scene);
    index = std::min(index, children.size());
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    adopted.MarkTransformDirty();
    // A child that was active and lands under an active parent keeps its state, so a move between
    // two active parents neither wakes nor idles its components.
    adopted.UpdateActiveInHierarchy(activeInHierarchy);
    ChildrenChanged();
    return adopted;
}

void Node::SetParent(Node* newParent, bool keepWorld) {
    // A null parent on a node that has a scene means it is a root already, so there is nothing to
    // do. Without a scene the call goes on and ends in the error for a node that nothing owns.
    if (newParent == parent && (newParent || scene)) return;
    if (newParent && (newParent == this || IsAncestorOf(*newParent))) {
        LogError("Node {}: cannot move under its own descendant {}", Path(), newParent->Path());
        return;
    }
    // Read while the old ancestors are still attached; after the move the same call would answer
    // for the new place.
    const glm::vec2 worldPosition = WorldPosition();
    std::unique_ptr<Node> self;
    if (parent) {
        auto& siblings = parent->children;
        const auto at =
            std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        // Ownership rests in this local between the two lists. Without it, erasing the emptied
        // slot's pointer would destroy the very node that is running this function.
        self = std::move(*at);
        siblings.erase(at);
        parent->ChildrenChanged();
    } else if (scene) {
        self = scene->Release(*this);
    } else {
        LogError("Node {}: a node that nothing owns cannot be moved", name);
        return;
    }
    parent = nullptr;
    if (newParent) {
        newParent->Adopt(std::move(self));
    } else {
        // A node taken out from under a parent becomes a root of its own scene, or of the active
        // scene when its tree was in none.
        Scene& target = scene ? *scene : SceneManager::Active();
        target.Adopt(std::move(self));
    }
    // Restores the pivot's place alone: angle and scale stay as local values and so follow the new
    // parent.
    if (keepWorld) SetWorldPosition(worldPosition);
}

std::size_t Node::SiblingIndex() const {
    // A detached node has no list of siblings, so its own children stand in. It cannot be among
    // them, and the search falls through to 0.
    const auto& siblings = parent ? parent->children : scene ? scene->roots : children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
    if (!parent && !scene) return;
    auto& siblings = parent ? parent->children : scene->roots;
    const std::size_t from = SiblingIndex();
    // The list holds at least this node, so the subtraction cannot wrap. SetAsLastSibling relies
    // on the clamp, as it passes the largest index.
    index = std::min(index, siblings.size() - 1);
    if (from == index) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index is the final position, counted after the removal: moving A to 2 in A B C D first
    // leaves B C D, then gives B C A D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    NotifyParent();
}

namespace {

/// "Name[2]" -> ("Name", 2); "Name" -> ("Name", 0).
std::pair<std::string_view, std::size_t> SplitIndex(std::string_view segment) {
    if (segment.size() < 3 || segment.back() != ']') return {segment, 0};
    const auto open = segment.rfind('[');
    if (open == std::string_view::npos) return {segment, 0};
    std::size_t index = 0;
    // For "Item[2]" the bracket is at 4 and the size is 7, so one character from position 5 is
    // taken: "2".
    const auto digits = segment.substr(open + 1, segment.size() - open - 2);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Anything but plain digits between the brackets, or nothing at all, makes the whole segment
    // an ordinary name, so a node called "a[x]" can still be found.
    if (error != std::errc() || end != digits.data() + digits.size()) return {segment, 0};
    return {segment.substr(0, open), index};
}

}  // namespace

// An empty path gives the node itself. Empty segments and "." are skipped, so "a//b" reads as
// "a/b".
Node* Node::Find(std::string_view path) const {
    const Node* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") {
            // Going above the root leaves null, which ends the loop and becomes the result.
            at = at->parent;
            continue;
        }
        const auto [wanted, index] = SplitIndex(segment);
        const Node* next = nullptr;
        std::size_t seen = 0;
        for (const auto& child : at->children) {
            // Nodes on their way out neither match nor count, which keeps the numbering in step
            // with IndexedPath.
            if (child->destroying || child->name != wanted) continue;
            if (seen++ == index) {
                next = child.get();
                break;
            }
        }
        at = next;
    }
    return const_cast<Node*>(at);
}

// Each child is tested before its own subtree, and that subtree before the next sibling, so a deep
// match under the first child wins over a direct second child.
Node* Node::FindDeep(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName && !child->destroying) return child.get();
        if (Node* found = child->FindDeep(childName)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

std::string Node::IndexedPath() const {
    const auto& siblings = parent ? parent->children : scene ? scene->roots : children;
    std::size_t index = 0;
    for (const auto& sibling : siblings) {
        if (sibling.get() == this) break;
        // Counts the earlier siblings of the same name: the third "Item" has two before it and
        // becomes "Item[2]".
        if (sibling->name == name && !sibling->destroying) ++index;
    }
    const std::string segment = index > 0 ? fmt::format("{}[{}]", name, index) : name;
    return parent ? parent->IndexedPath() + "/" + segment : segment;
}

Node& Node::Root() {
    Node* at = this;
    while (at->parent) at = at->parent;
    return *at;
}

// Starts at the parent of `other`, so a node is not its own ancestor; SetParent tests that case
// separately.
bool Node::IsAncestorOf(const Node& other) const {
    for (const Node* at = other.parent; at; at = at->parent)
        if (at == this) return true;
    return false;
}

// --- Life ---------------------------------------------------------------------------------------------

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    // A root takes the mere presence of a scene as an active parent. A detached node therefore
    // just stores the flag, and waking waits until it is adopted into a live tree.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy : scene != nullptr);
    NotifyParent();
}

// Stops as soon as the state is unchanged, since the subtree below was brought in line when it
// last changed. A node being destroyed counts as inactive whatever its flags say.
void Node::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf && !destroying;
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    World& world = World::Get();
    if (now) {
        // Wake every component before any of them is enabled, as a freshly built node expects.
        for (std::size_t i = 0; i < components.size(); ++i) {
            // The reference survives an Awake that adds components: the vector may move its
            // pointers, but not the components they own.
            Component& component = *components[i];
            if (!component.awoken && !component.destroying) {
                component.awoken = true;
                component.Awake();
                if (!activeInHierarchy) return;  // the wake switched the node off again
            }
        }
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component& component = *components[i];
            if (component.enabled && !component.live && !component.destroying) world.GoLive(component);
            // Going live can switch the node off as well. The nested call has then already idled
            // the components and the children, so carrying on would undo its work.
            if (!activeInHierarchy) return;
        }
    } else {
        for (std::size_t i = 0; i < components.size(); ++i)
            if (components[i]->live) world.GoIdle(*components[i]);
    }
    // Passes on the current field rather than `now`, because callbacks above may have changed it.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->UpdateActiveInHierarchy(activeInHierarchy);
}

void Node::Destroy() {
    if (destroying) return;
    World::Get().QueueDestroy(*this);
    NotifyParent();
}

void Node::MarkPersistent() {
    if (parent) {
        LogWarning("Node {}: only a root can survive scene loads", Path());
        return;
    }
    persistent = true;
    Scene& keep = SceneManager::Persistent();
    // The flag alone is set for a root that is in no scene. Otherwise the move below keeps the
    // active state, so the components are not woken a second time.
    if (scene == &keep) return;
    if (scene) {
        auto self = scene->Release(*this);
        keep.Adopt(std::move(self));
    }
}

bool Node::Persistent() const {
    return parent ? parent->Persistent() : persistent;
}

void Node::SetLayerDeep(int value) {
    layer = value;
    for (const auto& child : children) child->SetLayerDeep(value);
}

void Node::SetScene(Scene* value) {
    scene = value;
    for (const auto& child : children) child->SetScene(value);
}

// --- Components ---------------------------------------------------------------------------------------

void Node::Attach(std::unique_ptr<Component> component, const ComponentType& componentType) {
    Component& added = *component;
    added.node = this;
    added.type = &componentType;
    components.push_back(std::move(component));
    // On an inactive node the component is merely stored, and UpdateActiveInHierarchy wakes it
    // later. On an active one Awake runs before this returns, so before the caller can set any
    // field.
    if (!activeInHierarchy) return;
    added.awoken = true;
    added.Awake();
    if (activeInHierarchy && added.enabled && !added.live && !added.destroying) World::Get().GoLive(added);
}

Component& Node::AddComponentByType(const ComponentType& componentType) {
    auto component = componentType.make();
    Component& added = *component;
    Attach(std::move(component), componentType);
    return added;
}

void Node::DestroyComponent(Component& component) {
    World::Get().QueueDestroy(component);
}

// --- Anchored rectangle -------------------------------------------------------------------------------

namespace {

/// Sets a transform field; false when it held the value already, so that nothing need be redone.
template <class T>
bool Replace(T& field, const T& value) {
    // Compares exactly. This also ends the recursion when a layout answers a child change by
    // setting the size the child already has.
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

void Node::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    MarkTransformDirty();
    NotifyParent();
}

void Node::SetPosition(glm::vec2 value) {
    // The parent is not told about position, scale or angle, so a component can place children
    // from OnChildrenChanged without calling itself again.
    if (Replace(position, value)) MarkTransformDirty();
}

void Node::SetScale(glm::vec2 value) {
    if (Replace(scale, value)) MarkTransformDirty();
}

void Node::SetAngle(float value) {
    if (Replace(angle, value)) MarkTransformDirty();
}

// Size and pivot decide where a layout puts a child, so the parent hears of them.
void Node::SetSizeDelta(glm::vec2 value) {
    if (!Replace(sizeDelta, value)) return;
    MarkTransformDirty();
    NotifyParent();
}

void Node::SetPivot(glm::vec2 value) {
    if (!Replace(pivot, value)) return;
    MarkTransformDirty();
    NotifyParent();
}

// Solves the formula in Recompute for sizeDelta: under a parent 200 wide with anchors 0 and 1, a
// size of 150 stores -50. The result fits the parent's size at this moment; a stretched node still
// follows later changes.
void Node::SetSize(glm::vec2 size) {
    const glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0);
    SetSizeDelta(size - parentSize * (anchorMax - anchorMin));
}

void Node::ChildrenChanged() {
    for (std::size_t i = 0; i < components.size(); ++i)
        if (!components[i]->destroying) components[i]->OnChildrenChanged();
}

void Node::MarkTransformDirty() {
    // Relies on the rule that everything below a dirty node is dirty too. Recompute keeps it by
    // cleaning the parent first, and Adopt by marking the newcomer.
    if (dirty) return;
    dirty = true;
    for (const auto& child : children) child->MarkTransformDirty();
}

void Node::Recompute() const {
    if (parent && parent->dirty) parent->Recompute();
    const Rect parentRect = parent ? parent->rect : Rect{};
    // A sizeDelta of -20 with anchors 0 and 1 under a parent 100 wide gives 80. Without a parent
    // the span is zero and sizeDelta is the size.
    const glm::vec2 size = sizeDelta + parentRect.size * (anchorMax - anchorMin);
    const Rect next{-pivot * size, size};
    // Moving, turning or scaling leaves the version alone, as the local rectangle stays the same.
    if (next.size != rect.size || next.min != rect.min) ++rectVersion;
    rect = next;
    // The pivot also picks the spot between the two anchors: with anchors 0 and 1, a pivot of 0.5
    // measures position from the parent's middle.
    const glm::vec2 anchorPoint =
        parentRect.min + parentRect.size * (anchorMin + (anchorMax - anchorMin) * pivot);
    // Each glm call multiplies on the right, so a point is scaled first, then turned about the
    // pivot, then moved.
    glm::mat3 local = glm::translate(glm::mat3(1.0f), anchorPoint + position);
    if (angle != 0) local = glm::rotate(local, glm::radians(angle));
    if (scale != glm::vec2(1)) local = glm::scale(local, scale);
    world = parent ? parent->world * local : local;
    dirty = false;
}

Rect Node::LocalRect() const {
    if (dirty) Recompute();
    return rect;
}

const glm::mat3& Node::LocalToWorld() const {
    if (dirty) Recompute();
    return world;
}

glm::mat3 Node::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

glm::vec2 Node::TransformPoint(glm::vec2 local) const {
    return glm::vec2(LocalToWorld() * glm::vec3(local, 1));
}

glm::vec2 Node::InverseTransformPoint(glm::vec2 worldPoint) const {
    return glm::vec2(WorldToLocal() * glm::vec3(worldPoint, 1));
}

void Node::SetWorldPosition(glm::vec2 worldPoint) {
    const glm::vec2 now = WorldPosition();
    if (now == worldPoint) return;
    // The pivot moves by the world offset seen from the parent's axes.
    const glm::mat3 toParent = parent ? parent->WorldToLocal() : glm::mat3(1.0f);
    // Taking the difference of two mapped points cancels the parent's translation and the anchor
    // offset. Under a parent scaled by 2, a world move of 10 changes position by 5.
    const glm::vec2 delta =
        glm::vec2(toParent * glm::vec3(worldPoint, 1)) - glm::vec2(toParent * glm::vec3(now, 1));
    SetPosition(position + delta);
}

std::array<glm::vec2, 4> Node::WorldCorners() const {
    const Rect r = LocalRect();
    return {TransformPoint(r.min), TransformPoint({r.min.x, r.Max().y}), TransformPoint(r.Max()),
            TransformPoint({r.Max().x, r.min.y})};
}

std::uint32_t Node::RectVersion() const {
    // Brings a pending change into the count before it is read. Several changes between two reads
    // add at most one.
    if (dirty) Recompute();
    return rectVersion;
}

}  // namespace engine
