#pragma once
// The six layer roots of the UI canvas and the layer of a view path. A view path is
// "UI/<layer name>/<view name>"; its second segment names the layer, and the canvas child of that
// name is the layer's root. UILayerConfig caches each path's layer; ViewPathInit holds the paths of
// the screens that lower code opens without knowing their classes.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "framework/LifeObject.h"
#include "framework/Singletons.h"
#include "model/GameEnums.h"

namespace UILayerConfig {

inline constexpr std::string_view UIBase = "UI/";

/// Every path looked up so far, with its layer (COUNT for a path that names no layer).
const std::map<std::string, UILayer, std::less<>>& Layers();
bool CheckContainsKey(std::string_view uiPath);
/// The cached layer, or COUNT when the path was not looked up yet.
UILayer GetUILayer(std::string_view uiPath);
/// Caches a path's layer; a path already cached keeps its layer.
void AddLayer(std::string_view uiPath, UILayer layer);

}  // namespace UILayerConfig

class UILayerMgr : public NormalSingleton<UILayerMgr>, public IInit {
public:
    /// Finds the layer roots on the UI canvas (loading it first).
    void Init() override;
    /// The layer named by the path's second segment; COUNT (logged once) when it names none.
    UILayer GetLayer(std::string_view path);
    /// Puts `trans` under its path's layer root, keeping its local placement.
    void SetParent(std::string_view path, engine::Node& trans);
    engine::Node* GetLayerTrans(std::string_view path);
    engine::Node* GetLayerTrans(UILayer layer);

private:
    std::map<UILayer, engine::Ref<engine::Node>> _uiParentDic;
};

/// The paths of the screens that code below the screens opens by path alone. The server pop-up
/// window's path is PopUpWin::PopUpWinPath, which Init sets as well.
namespace ViewPathInit {

inline std::string VersionViewPath;  // the application update
inline std::string SMRZWinPath;      // the real-name check (ShiMing RenZheng)
inline std::string RewardViewPath;   // the reward screen

/// Sets the four paths; the launch calls it before the first screen.
void Init();

}  // namespace ViewPathInit

namespace PathErrorTip {

/// Logs when a path that ViewPathInit should have set is empty; callers go on either way.
void Tip(std::string_view path);

}  // namespace PathErrorTip
