/*
 * Turns a view path into a layer, and a layer into the canvas node that its views hang under.
 * GetLayer asks the UILayerConfig cache first and, on a miss, matches the path's second segment
 * against the names of the UILayer values, then caches the outcome. Init fills the map that
 * GetLayerTrans and SetParent read, so until it has found a canvas no root is returned and no node
 * is moved.
 */
#include "ui/UILayerMgr.h"

#include <fmt/format.h>

#include "framework/LifeCycle.h"
#include "framework/Log.h"
#include "model/EnumNames.h"
#include "ui/PopUpWin.h"
#include "ui/UIManager.h"

STARTUP_SLOT(UILayerMgr, [] { return std::optional(LifeObject::Of(UILayerMgr::Inst())); });

namespace UILayerConfig {
namespace {

// Built on the first call, so code that runs during static initialisation can use it. The
// transparent std::less<> allows lookup by string_view without making a std::string.
std::map<std::string, UILayer, std::less<>>& Cache() {
    static std::map<std::string, UILayer, std::less<>> layers;
    return layers;
}

}  // namespace

const std::map<std::string, UILayer, std::less<>>& Layers() {
    return Cache();
}

bool CheckContainsKey(std::string_view uiPath) {
    return Cache().contains(uiPath);
}

UILayer GetUILayer(std::string_view uiPath) {
    const auto found = Cache().find(uiPath);
    return found == Cache().end() ? UILayer::COUNT : found->second;
}

void AddLayer(std::string_view uiPath, UILayer layer) {
    Cache().try_emplace(std::string(uiPath), layer);
}

}  // namespace UILayerConfig

namespace {

/// The second "/"-separated segment, or nothing.
std::string_view LayerSegment(std::string_view path) {
    // For "UI/TIP_UI/POPWinUpView" the first slash is at 2, the rest is "TIP_UI/POPWinUpView", and
    // the cut at its slash gives "TIP_UI". Without a second slash find returns npos and substr
    // takes the whole rest.
    const std::size_t first = path.find('/');
    if (first == std::string_view::npos) return {};
    const std::string_view rest = path.substr(first + 1);
    return rest.substr(0, rest.find('/'));
}

}  // namespace

void UILayerMgr::Init() {
    _uiParentDic.clear();
    engine::Node* canvas = UIManager::Inst()->Canvas();
    if (!canvas) {
        Log::E("当前场景中未发现Canvas");
        return;
    }
    for (int value = 0; value < static_cast<int>(UILayer::COUNT); ++value) {
        const auto layer = static_cast<UILayer>(value);
        if (engine::Node* root = canvas->Find(EnumName(layer))) _uiParentDic[layer] = root;
    }
}

UILayer UILayerMgr::GetLayer(std::string_view path) {
    if (UILayerConfig::CheckContainsKey(path)) return UILayerConfig::GetUILayer(path);
    Log::I(fmt::format("此消息可忽略：：当前预制层级配置，此处初始化层级：：：： {}", path));
    UILayer layer = UILayer::COUNT;
    const std::string_view segment = LayerSegment(path);
    for (int value = 0; value < static_cast<int>(UILayer::COUNT); ++value)
        if (EnumName(static_cast<UILayer>(value)) == segment) {
            layer = static_cast<UILayer>(value);
            break;
        }
    if (layer == UILayer::COUNT)
        Log::CI("A83131", fmt::format("初始化层级失败，请检查路径是否正确::::  {}", path));
    // A failure is cached as COUNT too, which is why a bad path logs its error on the first lookup
    // and not on later ones.
    UILayerConfig::AddLayer(path, layer);
    return layer;
}

void UILayerMgr::SetParent(std::string_view path, engine::Node& trans) {
    if (engine::Node* root = GetLayerTrans(path)) trans.SetParent(root, false);
}

engine::Node* UILayerMgr::GetLayerTrans(std::string_view path) {
    return GetLayerTrans(GetLayer(path));
}

engine::Node* UILayerMgr::GetLayerTrans(UILayer layer) {
    const auto found = _uiParentDic.find(layer);
    return found == _uiParentDic.end() ? nullptr : found->second.Get();
}

namespace ViewPathInit {

void Init() {
    PopUpWin::PopUpWinPath = "UI/TIP_UI/POPWinUpView";
    VersionViewPath = "UI/TOP_UI_UP/VerUpdateView";
    SMRZWinPath = "UI/TOP_UI_UP/SMRZView";
    RewardViewPath = "UI/TOP_UI/RewardView";
}

}  // namespace ViewPathInit

namespace PathErrorTip {

void Tip(std::string_view path) {
    if (path.empty()) Log::E("页面加载路径错误,请修改 ViewPathInit.Init() 中初始化方法");
}

}  // namespace PathErrorTip
