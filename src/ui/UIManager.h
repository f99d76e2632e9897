#pragma once
// The one place through which screens open and close, by view path ("UI/MIDDLE_UI/SignInView").
// A view is built from its template on its first open, under the layer root of the persistent UI
// canvas, given the component classes that the binding table names for its path, initialised once
// and kept for the whole run; closing only switches it off. Each of the six layers keeps a stack of
// paths, and opening a view closes the one open on its layer, so that each layer shows one view.
// The switch Ison blocks every open and close (an exit-only pop-up clears it). Tips are shown here too.

#include <any>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "framework/Log.h"
#include "framework/Singletons.h"
#include "model/GameEnums.h"
#include "ui/TipMsg.h"
#include "ui/ViewInterfaces.h"

class UIManager : public NormalSingleton<UIManager> {
public:
    /// The resource path of the persistent UI canvas: the six layer roots and "StartNoNetImg".
    static constexpr std::string_view CanvasPath = "UI/Canvas";
    /// The resource path of the tip, and the pool its copies live in.
    static constexpr std::string_view TipPath = "UI/Kit/TipMsg";
    static constexpr std::string_view TipPool = "TipPool";

    /// Opens the view and returns its root. Null when the switch is off, the view is open already (it
    /// gets neither a new show nor the data), or the path names no layer, has no binding or no
    /// template; the view open on the layer then stays.
    engine::Node* ShowView(std::string_view path, const std::any& data = {});
    /// Closes the view when it is its layer's current entry.
    void HideView(std::string_view path, const std::any& data = {});
    /// Built and switched on (its own switch).
    bool IsShow(std::string_view uiPath) const;
    bool HasOpening(std::string_view path) const { return IsShow(path); }
    bool HasView(std::string_view path) const;
    /// The root of a built view; null, with an error line, for a path never shown.
    engine::Node* GetViweTemplate(std::string_view path) const;
    template <class T>
    T* GetViweTemplate(std::string_view path) const {
        engine::Node* root = GetViweTemplate(path);
        return root ? root->GetComponent<T>() : nullptr;
    }
    /// The persistent UI canvas, built on first use; null when its template cannot be built.
    engine::Node* Canvas();
    /// The canvas child "StartNoNetImg"; null, logged, when there is none.
    engine::Node* StartNoNetImg();
    bool Ison() const { return ison; }
    void SetIson(bool value) { ison = value; }

    /// Shows a tip: `tipMsg` as plain text, drifting up for `fadeTime` seconds.
    void ShowTip(std::string_view tipMsg, float fadeTime = TipMsg::ShowTime);
    /// Formats a fixed text of the game ("{0}" places) with the arguments, then shows it.
    template <class A, class... Args>
    void ShowTip(fmt::format_string<A, Args...> format, float fadeTime, A&& a, Args&&... args) {
        ShowTip(std::string_view(fmt::format(format, std::forward<A>(a), std::forward<Args>(args)...)),
                fadeTime);
    }

    /// Hands the UpdateFun of every IUpdate component of `view` (other than the controller itself) to
    /// the node's IController as update listeners; logs when the node has no controller.
    void AddUpdateListener(engine::Node& view);

    /// The paths opened on a layer, oldest first (tests and the driver).
    const std::vector<std::string>& Stack(UILayer layer) const { return stacks.at(static_cast<int>(layer)); }
    /// Every shown view's path, back layer first (the driver's "views").
    std::vector<std::string> ShownPaths() const;

private:
    friend class NormalSingleton<UIManager>;
    UIManager() = default;

    struct View {
        engine::Ref<engine::Node> root;
        engine::Ref<engine::Component> component;  // the first component that is an IView
    };

    engine::Node* ShowOnLayer(std::string_view path, UILayer layer, const std::any& data);
    /// The recorded view, when its root still lives.
    const View* Find(std::string_view path) const;
    engine::Node* BuildView(std::string_view path, std::unique_ptr<engine::Node> tree);
    static void CallBaseShow(engine::Node& root, const std::any& data);
    static void CallBaseHide(engine::Node& root, const std::any& data);

    engine::Ref<engine::Node> _canvas;
    engine::Ref<engine::Node> startNoNetImg;
    engine::Ref<engine::Node> _TIP_Obj;
    engine::Ref<engine::Node> _tip_Parent;
    bool TipMsgInit = false;
    bool notCanShowTip = false;
    bool ison = true;
    std::array<std::vector<std::string>, static_cast<int>(UILayer::COUNT)> stacks;
    std::map<std::string, View, std::less<>> _views;
};
