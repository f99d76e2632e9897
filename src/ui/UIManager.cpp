/*
 * Opens, closes and records views by path. ShowView settles the layer and ShowOnLayer does the
 * rest: it loads the template if no live view is recorded, hides the layer's top entry, builds or
 * reuses the view, runs the show callbacks and puts the path on the stack. HideView reverses this
 * for a top entry but leaves the built view in _views for the next open. Callbacks can call back
 * into this class, so stacks and _views are read afresh after a hide. ShowTip works apart from the
 * stacks, with pooled copies of one template.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <typeinfo>

#include "engine/scene/Scene.h"
#include "framework/LoadManager.h"
#include "framework/PoolManager.h"
#include "model/EnumNames.h"
#include "ui/BindUtil.h"
#include "ui/ControllerBase.h"
#include "ui/TipMsgItem.h"
#include "ui/UILayerMgr.h"

namespace {

/// Far out of sight: where the tip template waits (clear of overflow in the transform).
constexpr float farAway = 1e9f;

// Gathers the matches before any is called, so a callback that adds components to the node does
// not disturb the caller's loop.
template <class I>
std::vector<I*> ComponentsOf(const engine::Node& root) {
    std::vector<I*> found;
    for (const auto& component : root.Components())
        if (auto* match = dynamic_cast<I*>(component.get()); match) found.push_back(match);
    return found;
}

}  // namespace

engine::Node* UIManager::Canvas() {
    if (_canvas) return _canvas.Get();
    std::unique_ptr<engine::Node> tree = LoadManager::Inst()->LoadTemplate(CanvasPath);
    if (!tree) return nullptr;
    engine::Node& root = engine::SceneManager::Active().Adopt(std::move(tree));
    root.MarkPersistent();
    _canvas = &root;
    return &root;
}

engine::Node* UIManager::StartNoNetImg() {
    if (!startNoNetImg) {
        engine::Node* canvas = Canvas();
        if (engine::Node* image = canvas ? canvas->Find("StartNoNetImg") : nullptr) startNoNetImg = image;
    }
    if (!startNoNetImg) Log::E("场景中没有startNoNetImg");
    return startNoNetImg.Get();
}

// A record whose root is gone counts as no view, so the next open loads the template again and
// BuildView replaces the record.
const UIManager::View* UIManager::Find(std::string_view path) const {
    const auto found = _views.find(path);
    return found != _views.end() && found->second.root ? &found->second : nullptr;
}

bool UIManager::HasView(std::string_view path) const {
    return Find(path) != nullptr;
}

bool UIManager::IsShow(std::string_view uiPath) const {
    const View* view = Find(uiPath);
    return view && view->root->ActiveSelf();
}

engine::Node* UIManager::GetViweTemplate(std::string_view path) const {
    const View* view = Find(path);
    if (!view) {
        Log::E(fmt::format("当前预制为在uimanager管理当中,path:{}", path));
        return nullptr;
    }
    return view->root.Get();
}

engine::Node* UIManager::ShowView(std::string_view path, const std::any& data) {
    if (!ison || HasOpening(path)) return nullptr;
    const UILayer layer = UILayerMgr::Inst()->GetLayer(path);
    if (layer == UILayer::COUNT) return nullptr;
    return ShowOnLayer(path, layer, data);
}

engine::Node* UIManager::ShowOnLayer(std::string_view path, UILayer layer, const std::any& data) {
    if (HasOpening(path)) return nullptr;
    // Everything that can fail is settled before the open view is closed, so that a bad path leaves
    // the screen as it was.
    std::unique_ptr<engine::Node> tree;
    if (!HasView(path)) {
        if (!BindUtil::GetType(path)) return nullptr;
        tree = LoadManager::Inst()->LoadTemplate(path);
        if (!tree) {
            Log::E(fmt::format("界面预制加载失败，路径：{}", path));
            return nullptr;
        }
    }

    std::vector<std::string>& stack = stacks[static_cast<int>(layer)];
    // The top entry may already be switched off: the default close action of ViewBase runs
    // BaseHide without going through HideView, which leaves the path on this stack.
    if (!stack.empty()) {
        // A copy, not a reference: the hide below may open or close views and so change or
        // reallocate the stack.
        const std::string top = stack.back();
        if (UILayerMgr::Inst()->GetLayer(top) >= layer) {
            if (const View* open = Find(top)) CallBaseHide(*open->root, {});
            // The close may have opened another view on this layer; take out only the closed one.
            if (!stack.empty() && stack.back() == top) {
                stack.pop_back();
            } else if (const auto at = std::ranges::find(stack, top); at != stack.end()) {
                stack.erase(at);
            }
        }
    }

    // The close may also have opened this very path (through the closed view's auto-open list): it
    // then stands built and shown, and is neither built a second time nor shown again.
    if (IsShow(path)) {
        if (std::ranges::find(stack, path) == stack.end()) stack.emplace_back(path);
        return Find(path)->root.Get();
    }
    engine::Node* root = nullptr;
    if (const View* built = Find(path))
        root = built->root.Get();  // built by the close; the tree loaded above is dropped
    else if (tree)
        root = BuildView(path, std::move(tree));
    if (!root) return nullptr;
    // The path is pushed after the callbacks, so a HideView for it made from within BaseShow does
    // not find it on top and returns without closing it.
    CallBaseShow(*root, data);
    if (std::ranges::find(stack, path) == stack.end()) stack.emplace_back(path);
    return root;
}

// The order matters: the node is placed under its layer root, then given all its bound components,
// and only then initialised, so an Init can rely on the node's place and on the other components
// being there. The view is recorded last; while the Inits run, HasView is still false for its
// path.
engine::Node* UIManager::BuildView(std::string_view path, std::unique_ptr<engine::Node> tree) {
    engine::Node* canvas = Canvas();
    engine::Node& root =
        canvas ? canvas->Adopt(std::move(tree)) : engine::SceneManager::Active().Adopt(std::move(tree));
    root.SetScale({1, 1});
    UILayerMgr::Inst()->SetParent(path, root);
    if (const BindUtil::ClassList* classes = BindUtil::GetType(path))
        for (const engine::ComponentType* type : *classes) root.AddComponentByType(*type);
    for (IInit* init : ComponentsOf<IInit>(root)) init->Init();

    View view{&root, nullptr};
    for (const auto& component : root.Components())
        if (dynamic_cast<IView*>(component.get())) {
            view.component = component.get();
            break;
        }
    _views.insert_or_assign(std::string(path), view);
    return &root;
}

void UIManager::HideView(std::string_view path, const std::any& data) {
    if (!ison) return;
    const UILayer layer = UILayerMgr::Inst()->GetLayer(path);
    if (layer == UILayer::COUNT) return;
    std::vector<std::string>& stack = stacks[static_cast<int>(layer)];
    if (stack.empty() || stack.back() != path) return;
    // Popped before the callbacks, so a view they open on this layer does not find this path on
    // top and hide it a second time.
    stack.pop_back();
    if (const View* view = Find(path)) CallBaseHide(*view->root, data);
}

void UIManager::CallBaseShow(engine::Node& root, const std::any& data) {
    for (IShow* show : ComponentsOf<IShow>(root)) show->BaseShow(data);
}

void UIManager::CallBaseHide(engine::Node& root, const std::any& data) {
    for (IHide* hide : ComponentsOf<IHide>(root)) hide->BaseHide(data);
}

void UIManager::AddUpdateListener(engine::Node& view) {
    IController* controller = nullptr;
    engine::Component* controllerComponent = nullptr;
    for (const auto& component : view.Components())
        if (auto* found = dynamic_cast<IController*>(component.get())) {
            controller = found;
            // Kept beside the interface pointer because the loop below compares component
            // addresses, and an IController pointer into the same object need not hold the same
            // address.
            controllerComponent = component.get();
            break;
        }
    if (!controller) {
        Log::E(fmt::format("当前物体没有IController组件，物体名称:{}", view.Name()));
        return;
    }
    for (const auto& component : view.Components()) {
        // The controller's own refresh already follows its listeners.
        if (component.get() == controllerComponent) continue;
        // The listener can outlive the component, so it holds a Ref and checks it on each call
        // instead of keeping a raw IUpdate pointer.
        if (dynamic_cast<IUpdate*>(component.get()))
            controller->AddUpdateListener([at = engine::Ref<engine::Component>(component.get())] {
                if (at) dynamic_cast<IUpdate*>(at.Get())->UpdateFun();
            });
    }
}

std::vector<std::string> UIManager::ShownPaths() const {
    std::vector<std::string> shown;
    for (const auto& stack : stacks)
        for (const std::string& path : stack)
            if (IsShow(path)) shown.push_back(path);
    return shown;
}

void UIManager::ShowTip(std::string_view tipMsg, float fadeTime) {
    // The flag is set while a tip is being spawned and filled, so a ShowTip made from inside those
    // calls is logged and dropped instead of nesting.
    if (notCanShowTip) {
        Log::I(fmt::format("{0}: notCanShowTip   {1}", "UIManager", notCanShowTip));
        return;
    }
    // The template is loaded for the first tip, and again if its node has gone; the parent is
    // looked up at the same moment and kept with it. A failed load returns before the blocking
    // flag is set, so the next tip tries again.
    if (!TipMsgInit || !_TIP_Obj) {
        std::unique_ptr<engine::Node> tree = LoadManager::Inst()->LoadTemplate(TipPath);
        if (!tree) return;
        engine::Node& tip = engine::SceneManager::Active().Adopt(std::move(tree));
        tip.MarkPersistent();
        tip.SetWorldPosition({farAway, farAway});
        _TIP_Obj = &tip;
        _tip_Parent = UILayerMgr::Inst()->GetLayerTrans(UILayer::TIP_UI);
        TipMsgInit = true;
    }
    notCanShowTip = true;
    engine::Node& node =
        PoolManager::NodeSpawn(std::string(TipPool), _TIP_Obj.Get(), _tip_Parent.Get(), true);
    if (auto* item = node.GetComponent<TipMsgItem>()) {
        item->fadeTime = fadeTime;
        // Hands the copy back to the pool when called; the Ref covers a copy that is gone by then.
        item->SetMsg(tipMsg, [at = engine::Ref<engine::Node>(&node)] {
            if (at) PoolManager::NodeDespawn(std::string(TipPool), *at);
        });
    }
    notCanShowTip = false;
}
