#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

constexpr int maxPasses = 4;  // a resize seen after a rebuild gets a few more goes in the same frame

struct State {
    std::vector<LayoutController*> live;
    std::vector<Ref<Node>> dirty;
    std::size_t rebuilds = 0;
    std::uint64_t pass = 0;
    bool rebuilding = false;  // marks made by the layouts' own moves are not news
    bool staged = false;
};

State& S() {
    static State state;
    return state;
}

void JoinStage() {
    if (S().staged) return;
    S().staged = true;
    Engine::AddToStage(FrameStage::Layout, [] { LayoutRebuilder::Run(); });
}

template <class T>
T* Live(const Node& node) {
    for (const auto& component : node.Components())
        if (auto* match = dynamic_cast<T*>(component.get()); match && component->ActiveAndEnabled())
            return match;
    return nullptr;
}

/// The topmost node whose layout depends on `node`: up through parents that are layout groups.
Node* LayoutRoot(Node& node) {
    Node* root = Live<LayoutController>(node) ? &node : nullptr;
    for (Node* at = &node; at->Parent() && Live<LayoutGroup>(*at->Parent()); at = at->Parent())
        root = at->Parent();
    return root;
}

}  // namespace

struct LayoutRebuild {
    static void Axis(Node& node, int axis) {
        if (!node.ActiveInHierarchy()) return;
        // A fitter first sizes the node, then its group places the children in that size.
        if (auto* fitter = Live<ContentSizeFitter>(node)) {
            fitter->SetLayout(axis);
            fitter->builtPass = S().pass;
        }
        auto* group = Live<LayoutGroup>(node);
        if (!group) return;
        group->SetLayout(axis);
        group->builtPass = S().pass;
        for (Node* child : group->RectChildren()) Axis(*child, axis);
    }

    static void Record(Node& node) {
        for (const auto& component : node.Components())
            if (auto* controller = dynamic_cast<LayoutController*>(component.get()))
                controller->seenRect = node.RectVersion();
        if (auto* group = Live<LayoutGroup>(node))
            for (Node* child : group->RectChildren()) Record(*child);
    }

    static void Tree(Node& root) {
        S().rebuilding = true;
        Axis(root, 0);
        Axis(root, 1);
        Record(root);
        S().rebuilding = false;
        ++S().rebuilds;
    }

    static bool BuiltThisPass(const Node& node) {
        const LayoutController* controller = Live<LayoutController>(node);
        return controller && controller->builtPass == S().pass;
    }

    static void Poll() {
        // Copy: marking dirty never changes the live list, but be safe against it anyway.
        const std::vector<LayoutController*> live = S().live;
        for (LayoutController* controller : live)
            if (controller->GetNode().RectVersion() != controller->seenRect)
                LayoutRebuilder::MarkDirty(controller->GetNode());
    }
};

void LayoutController::OnEnable() {
    JoinStage();
    S().live.push_back(this);
    seenRect = ~0u;
    SetDirty();
}

void LayoutController::OnDisable() {
    std::erase(S().live, this);
    // The layouts above no longer hear from this one.
    LayoutRebuilder::MarkDirty(GetNode());
}

void LayoutController::SetDirty() {
    if (ActiveAndEnabled()) LayoutRebuilder::MarkDirty(GetNode());
}

void LayoutRebuilder::MarkDirty(Node& node) {
    if (S().rebuilding) return;
    if (Node* root = LayoutRoot(node)) S().dirty.emplace_back(root);
}

void LayoutRebuilder::Run() {
    for (int pass = 0; pass < maxPasses; ++pass) {
        LayoutRebuild::Poll();
        if (S().dirty.empty()) return;
        std::vector<Ref<Node>> batch;
        batch.swap(S().dirty);
        ++S().pass;
        // Shallow roots first, so that a tree inside another is not built twice.
        std::vector<std::pair<int, Node*>> roots;
        for (const Ref<Node>& ref : batch) {
            Node* node = ref.Get();
            if (!node || node->Destroying() || !node->ActiveInHierarchy()) continue;
            int depth = 0;
            for (Node* at = node->Parent(); at; at = at->Parent()) ++depth;
            roots.emplace_back(depth, node);
        }
        std::sort(roots.begin(), roots.end());
        roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
        for (const auto& [depth, node] : roots) {
            if (!LayoutRebuild::BuiltThisPass(*node)) LayoutRebuild::Tree(*node);
        }
    }
}

void LayoutRebuilder::RebuildNow(Node& node) {
    if (Node* root = LayoutRoot(node)) {
        ++S().pass;
        LayoutRebuild::Tree(*root);
    }
}

std::size_t LayoutRebuilder::RebuildCount() {
    return S().rebuilds;
}

}  // namespace engine
