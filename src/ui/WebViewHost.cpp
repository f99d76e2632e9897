/*
 * Adds the game's side to a WebView: which address to load, the margins, the close button and the
 * banner. Init does its work once, from Start or from an earlier call such as LoadUrl, Show or
 * ClosePanel, so a host can be used before it has started. Show loads if needed, makes the view
 * visible and then sends scroll scripts, which the WebView holds back while the page is loading.
 * The page address and the banner hook are static and shared by all hosts.
 */
#include "ui/WebViewHost.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "framework/Wiring.h"
#include "model/AppEnums.h"
#include "persistence/ProjectID.h"
#include "ui/WebView.h"

ENGINE_COMPONENT(WebViewHost);

namespace {

constexpr const char* toTopScript = "window.scrollTo(0, 0)";
constexpr const char* toAgreementScript = "document.getElementsByTagName('section')[1].scrollIntoView()";

// Empty means that the address comes from the project record.
std::optional<std::string>& PageAddress() {
    static std::optional<std::string> address;
    return address;
}

std::function<void(bool)>& HideBannerHook() {
    static std::function<void(bool)> hook;
    return hook;
}

// This runs during static initialisation; the hook is a function's own static, so it is
// constructed by the time it is passed here.
const bool wired = Wiring::DeclareSlot("WebViewHost.hideBanner", HideBannerHook());

/// The first node of that name below `node`, depth first (the button may sit inside the page's frame).
engine::Node* FindBelow(engine::Node& node, std::string_view name) {
    // A child is tested before its descendants, and its whole branch before the next sibling; the
    // starting node itself is not tested.
    for (const std::unique_ptr<engine::Node>& child : node.Children()) {
        if (child->Name() == name) return child.get();
        if (engine::Node* below = FindBelow(*child, name)) return below;
    }
    return nullptr;
}

}  // namespace

void WebViewHost::Describe(engine::Fields& f) {
    f("top", top)("bottom", bottom)("left", left)("right", right)("clearBanner", clearBanner);
}

std::string WebViewHost::userAgentUrl() {
    if (PageAddress()) return *PageAddress();
    const std::optional<ProjectID>& record = ProjectIDUtil::GetProjectID();
    if (!record) {
        engine::LogError("WebViewHost: no project record, so no page address");
        return "privacyPolicy";
    }
    const bool debug = Global::DevolopType == static_cast<int>(DevelopType::Debug);
    // The parts are joined as they are, with no slash added, so the record's base has to bring its
    // own separator.
    return (debug ? record->DebugUri : record->ReleaseUri) + "privacyPolicy";
}

void WebViewHost::SetPageAddress(std::optional<std::string> address) {
    PageAddress() = std::move(address);
}

void WebViewHost::SetHideBannerHook(std::function<void(bool clean)> hook) {
    HideBannerHook() = std::move(hook);
}

void WebViewHost::Start() {
    Init();
    ApplyMargins();
}

void WebViewHost::Init() {
    if (hasInit) return;
    // The margins are multiplied in place below, so a second pass would scale them twice.
    hasInit = true;
    const glm::vec4 view = engine::Screen::Viewport();
    // A 1080 by 1920 view gives 0.5625, which turns a top margin of 400 into 225. Without a view
    // height the design size supplies the ratio.
    ratio = view.w > 0 ? view.z / view.w : engine::Screen::designSize.x / engine::Screen::designSize.y;
    webViewBehavior = GetNode().GetComponent<WebView>();
    if (!webViewBehavior) engine::LogError("WebViewHost on {}: no WebView beside it", GetNode().Name());
    top *= ratio;
    bottom *= ratio;
    left *= ratio;
    right *= ratio;
    if (engine::Node* child = FindBelow(GetNode(), "closeWeb")) {
        closeWeb = child->GetComponent<engine::Button>();
        ExtendUtil::ButtonAction(GetNode(), closeWeb.Get(), [this] { ClosePanel(); });
    } else {
        engine::LogWarning("WebViewHost on {}: no closeWeb button", GetNode().Name());
    }
}

void WebViewHost::ApplyMargins() {
    if (webViewBehavior) webViewBehavior->SetMargins(left, top, right, bottom);
}

void WebViewHost::HideBanner() {
    HideBannerHook()(true);
}

void WebViewHost::LoadUrl(const std::string& url) {
    Init();
    if (webViewBehavior) webViewBehavior->LoadUrl(url);
}

void WebViewHost::Show(const std::string& url, bool load, bool toTop) {
    if (clearBanner) HideBanner();
    Init();
    if (!webViewBehavior) return;
    // A view that has no page would show a blank: load it whatever the caller asked.
    if (load || !webViewBehavior->HasPage()) {
        webViewBehavior->LoadUrl(url);
        ApplyMargins();
    }
    webViewBehavior->SetVisibility(true);
    // Right after LoadUrl this script waits for the page; with a page already loaded it scrolls at
    // once.
    if (toTop) webViewBehavior->EvaluateJS(toTopScript);
}

void WebViewHost::ShowPanel() {
    GetNode().SetActive(true);
    if (clearBanner) HideBanner();
    Show(userAgentUrl(), false, true);
}

void WebViewHost::ShowPanel(const std::string& url, bool load, bool /*toTop*/) {
    GetNode().SetActive(true);
    // The caller's toTop is ignored, so the page is sent to its top even when false is passed.
    Show(url, load, true);
}

void WebViewHost::ShowYHXY() {
    ShowPanel(userAgentUrl(), false, false);
    // Must come after ShowPanel, which sends the scroll to the top: scripts run in the order sent,
    // at once or after loading, so the last one decides the place.
    ToYHXY();
}

void WebViewHost::ToTOP() {
    if (webViewBehavior) webViewBehavior->EvaluateJS(toTopScript);
}

void WebViewHost::ToYHXY() {
    if (webViewBehavior) webViewBehavior->EvaluateJS(toAgreementScript);
}

void WebViewHost::Close() {
    if (webViewBehavior) webViewBehavior->SetVisibility(false);
}

void WebViewHost::ClosePanel() {
    // Finds the web view even if the host was never shown, so that Close can hide it. Both the
    // node and the page's window end up off, and ShowPanel switches both on again, while Close
    // alone leaves the node active.
    Init();
    GetNode().SetActive(false);
    Close();
}
