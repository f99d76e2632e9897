#include "standin/android/PhoneOverlays.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "standin/android/AndroidStandIn.h"

namespace standin::android {
namespace {

using engine::BridgeArgs;
using engine::BridgeValue;

const std::string rewardSlot = "setGameCallBackReward";
const std::string interstitialSlot = "setGameCallBackInterstitial";
const std::string bannerSlot = "setGameCallBackBanner";
const std::string myRewardSlot = "setGameCallBackMyReward";
const std::string myBannerSlot = "setGameCallBackMyBanner";

/// Counts a video down in real time (the game is paused meanwhile); once it has played through, the
/// SDK verifies the reward and the video offers its "Ok".
class StandInVideoCountdown : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Node> ok;
    float left = videoSeconds;

protected:
    void Update() override {
        left -= engine::Time::UnscaledDeltaTime();
        if (left > 0) {
            if (label) label->SetText(fmt::format("{} 秒", static_cast<int>(std::ceil(left))));
            return;
        }
        if (label) label->SetText("可领取");
        CallListener(rewardSlot, "onRewardVerify", {true});
        if (ok) ok->SetActive(true);
        SetEnabled(false);
    }
};

engine::Ref<engine::Node> canvas;
int pausing = 0;  // overlays now showing that cover the game

engine::Node* Canvas() {
    if (canvas) return canvas.Get();
    std::unique_ptr<engine::Node> tree = engine::Templates::Build("UI/StandIn/StandIn");
    if (!tree) return nullptr;
    tree->SetName("StandIn");
    engine::Node& root = engine::SceneManager::Active().Adopt(std::move(tree));
    root.MarkPersistent();
    canvas = &root;
    return &root;
}

/// Builds "StandIn/<name>" from its template, replacing one of the same name still showing.
engine::Node* Show(const std::string& name) {
    engine::Node* root = Canvas();
    if (!root) return nullptr;
    if (engine::Node* old = root->Find(name); old && !old->Destroying()) {
        old->SetName(name + "-closing");
        old->Destroy();
    }
    engine::Node* node = engine::Templates::Instantiate("UI/StandIn/" + name, *root);
    if (node) node->SetName(name);
    return node;
}

void OnTap(engine::Node& overlay, const char* button, std::function<void()> action) {
    engine::Node* found = overlay.Find(button);
    engine::Button* tapped = found ? found->GetComponent<engine::Button>() : nullptr;
    if (!tapped) {
        engine::LogError("Simulated phone: {} has no button {}", overlay.Name(), button);
        return;
    }
    tapped->onClick.AddListener(std::move(action));
}

/// A full-screen advert covers the game, as the advert's own activity does on a phone: the game stays
/// paused until the last one closes, even when the window is restored meanwhile.
void Pause() {
    if (pausing++ == 0) engine::Engine::SetCovered(true);
}

/// Takes the overlay away; one that covered the game uncovers it once no other covers it.
void Close(engine::Node& overlay, bool paused) {
    overlay.Destroy();
    if (paused && --pausing == 0) engine::Engine::SetCovered(false);
}

/// Sets the label of the first node named `name` in the overlay (its own or its first child's).
void SetText(engine::Node& overlay, const char* name, const std::string& text) {
    engine::Node* found = overlay.FindDeep(name);
    if (engine::Text* label = found ? found->GetComponentInChildren<engine::Text>() : nullptr)
        label->SetText(text);
}

BridgeValue Consent(const BridgeArgs&) {
    const AndroidOptions options = Options();
    // No network, or a profile in which the player always refuses: WeChat answers at once.
    if (!options.network || !options.consent) {
        AnswerAuthorisation(false);
        return {};
    }
    engine::Node* overlay = Show("Consent");
    if (!overlay) {
        AnswerAuthorisation(true);
        return {};
    }
    engine::Ref<engine::Node> held = overlay;
    OnTap(*overlay, "Ok", [held] {
        if (!held) return;
        Close(*held, false);
        AnswerAuthorisation(true);
    });
    OnTap(*overlay, "Cancel", [held] {
        if (!held) return;
        Close(*held, false);
        AnswerAuthorisation(false);
    });
    return {};
}

/// The phone's run-time permission dialog. One shows at a time; a permission already allowed, or a
/// profile in which the player denies them all, is answered without one.
BridgeValue Permission(const BridgeArgs& args) {
    const std::string name = std::get<std::string>(args.at(0));
    if (PermissionGranted(name)) return {};
    if (!Options().permission) {
        AnswerPermission(name, false);
        return {};
    }
    if (canvas)
        if (engine::Node* open = canvas->Find("Permission"); open && !open->Destroying()) return {};
    engine::Node* overlay = Show("Permission");
    if (!overlay) {
        AnswerPermission(name, true);
        return {};
    }
    AskPermission(name);
    if (name != phoneState) SetText(*overlay, "Ask", fmt::format("「我的奶茶店」申请权限：\n{}", name));
    engine::Ref<engine::Node> held = overlay;
    for (const auto& [button, granted] : {std::pair{"Ok", true}, std::pair{"Cancel", false}})
        OnTap(*overlay, button, [held, name, granted = granted] {
            if (!held) return;
            Close(*held, false);
            AnswerPermission(name, granted);
        });
    return {};
}

BridgeValue Video(const BridgeArgs&) {
    if (!TakeAdvert(Advert::Reward)) {
        CallListener(rewardSlot, "onRewardedAdShowFail");
        return {};
    }
    engine::Node* overlay = Show("Video");
    if (!overlay) {
        CallListener(rewardSlot, "onRewardedAdShowFail");
        return {};
    }
    Pause();
    CallListener(rewardSlot, "onRewardedAdShow");
    CallListener(myRewardSlot, "showAD", {std::string(houseAdSource), RewardPlacement()});
    auto& countdown = overlay->AddComponent<StandInVideoCountdown>();
    countdown.ok = overlay->Find("Ok");
    if (engine::Node* label = overlay->Find("Countdown/Text"))
        countdown.label = label->GetComponent<engine::Text>();
    engine::Ref<engine::Node> held = overlay;
    // A tap on the advert itself is the advertiser's click; the SDK reports every one, and the game
    // counts one a video.
    OnTap(*overlay, "card", [held] {
        if (!held) return;
        SetText(*held, "Tagline", "已打开广告详情（模拟）");
        CallListener(rewardSlot, "onRewardClick");
    });
    OnTap(*overlay, "Ok", [held] {
        if (!held) return;
        Close(*held, true);
        CallListener(rewardSlot, "onRewardedAdClosed");
    });
    // Skipped: the layer's own listener hears that the video closed without its reward.
    OnTap(*overlay, "Cancel", [held] {
        if (!held) return;
        Close(*held, true);
        CallListener(myRewardSlot, "CloseAdNoReward");
    });
    return {};
}

Overlay FullAdvert(Advert kind, std::string name) {
    return [kind, name = std::move(name)](const BridgeArgs&) -> BridgeValue {
        if (!TakeAdvert(kind)) return {};
        engine::Node* overlay = Show(name);
        if (!overlay) return {};
        Pause();
        CallListener(interstitialSlot, "onInterstitialFullShow");
        engine::Ref<engine::Node> held = overlay;
        OnTap(*overlay, "Ok", [held] {
            if (!held) return;
            Close(*held, true);
            CallListener(interstitialSlot, "onInterstitialFullClosed");
        });
        return {};
    };
}

BridgeValue Banner(const BridgeArgs& args) {
    const bool top = std::get<int>(args.at(0)) == 1;
    std::get<int>(args.at(1));
    if (!TakeAdvert(Advert::Banner)) {
        CallListener(bannerSlot, "onAdShowFail");
        return {};
    }
    engine::Node* overlay = Show("Banner");
    if (!overlay) return {};
    // The strip lies along the edge the game asked for: the game moves its panel to the other one.
    if (top) {
        overlay->SetAnchors({0, 1}, {1, 1});
        overlay->SetPivot({0.5f, 1});
        overlay->SetPosition({0, 0});
    }
    CallListener(bannerSlot, "onAdShow");
    // The layer's own report that the banner is on screen; it lets the game move its panel and hide it.
    CallListener(myBannerSlot, "showAD");
    engine::Ref<engine::Node> held = overlay;
    OnTap(*overlay, "Ok", [held] {
        if (held) Close(*held, false);
    });
    // A tap on the banner's advert is the advertiser's click.
    OnTap(*overlay, "Advert", [] { CallListener(bannerSlot, "onAdClicked"); });
    return {};
}

/// The game's hide: the banner on screen goes.
BridgeValue ClearBanner(const BridgeArgs&) {
    if (!canvas) return {};
    if (engine::Node* banner = canvas->Find("Banner"); banner && !banner->Destroying()) {
        banner->SetName("Banner-closing");
        banner->Destroy();
    }
    return {};
}

/// A sheet that only shows what it was handed; "Ok" closes it.
void ShowHanded(const std::string& name, const std::string& detail) {
    engine::LogInfo("Simulated {}: {}", name, detail);
    engine::Node* overlay = Show(name);
    if (!overlay) return;
    SetText(*overlay, "Detail", detail);
    engine::Ref<engine::Node> held = overlay;
    OnTap(*overlay, "Ok", [held] {
        if (held) Close(*held, false);
    });
}

BridgeValue ShareSheet(const BridgeArgs& args) {
    const auto& kind = std::get<std::string>(args.at(0));
    const auto& picture = std::get<std::string>(args.at(1));
    ShowHanded("ShareSheet", fmt::format("分享方式：{}\n图片：{}", kind, picture));
    return {};
}

BridgeValue Installer(const BridgeArgs& args) {
    ShowHanded("Installer", fmt::format("安装包：{}", std::get<std::string>(args.at(1))));
    return {};
}

engine::Node* FloatWindow() {
    if (!canvas) return nullptr;
    engine::Node* found = canvas->Find("FloatWindow");
    return found && !found->Destroying() ? found : nullptr;
}

/// The floating window's video: it asks the game whether today's videos are used up, from the
/// phone's thread as the floating window does, and only then asks for one; when they are, its menu
/// stays open and says so.
void AskForVideo() {
    if (engine::Node* window = FloatWindow()) SetText(*window, "Ok", "看视频");
    AskListener(floatWindowSlot, "isShowLimit", {}, [](BridgeValue limited) {
        const bool* used = std::get_if<bool>(&limited);
        const bool allowed = used && !*used;
        if (allowed) CallListener(floatWindowSlot, "showAD");
        engine::MainThread::Post([allowed] {
            engine::Node* window = FloatWindow();
            if (!window) return;
            if (!allowed) {
                SetText(*window, "Ok", "已看完");
                return;
            }
            if (engine::Node* menu = window->Find("Menu")) menu->SetActive(false);
        });
    });
}

/// Builds or takes away the floating window as the layer says it floats, keeping it under every
/// other overlay: a video or a sheet covers it as it covers the game.
void UpdateFloatWindow() {
    engine::Node* shown = FloatWindow();
    const bool visible = FloatWindowVisible();
    if (visible == (shown != nullptr)) return;
    if (!visible) {
        shown->SetName("FloatWindow-closing");
        shown->Destroy();
        return;
    }
    engine::Node* window = Show("FloatWindow");
    if (!window) return;
    window->SetAsFirstSibling();
    engine::Ref<engine::Node> menu = window->Find("Menu");
    if (!menu) {
        engine::LogError("Simulated phone: the floating window has no menu");
        return;
    }
    OnTap(*window, "Ball", [menu] {
        if (menu) menu->SetActive(!menu->ActiveSelf());
    });
    OnTap(*menu, "Ok", AskForVideo);
    // The phone's own reward: it tells the game, which refreshes the player's online time.
    OnTap(*menu, "Online", [menu] {
        if (menu) menu->SetActive(false);
        SendOnlineRefresh();
    });
}

/// The phone's browser: it shows the address the game opened; "Ok" goes back to the game.
void Browser(const std::string& url) {
    ShowHanded("Browser", url);
}

}  // namespace

void InstallOverlays() {
    pausing = 0;
    engine::Engine::SetCovered(false);
    SetOverlay("AuthronizeWX", Consent);
    SetOverlay("RequestUserPermission", Permission);
    SetOverlay("showRewardAd", Video);
    SetOverlay("showInterFullAd", FullAdvert(Advert::Interstitial, "Interstitial"));
    SetOverlay("showInterFullAd2", FullAdvert(Advert::FullScreen, "FullScreen"));
    SetOverlay("showBannerAd", Banner);
    SetOverlay("clearStatus", ClearBanner);
    SetOverlay("SharePic", ShareSheet);
    SetOverlay("InstallApk", Installer);
    OnFloatWindowChange(UpdateFloatWindow);
    UpdateFloatWindow();
}

void OpenInBrowser(const std::string& url) {
    Browser(url);
}

}  // namespace standin::android
