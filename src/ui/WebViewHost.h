#pragma once
// Shows the game's privacy page in the web view: the privacy policy at the page's top and, as its
// second section, the user agreement (YongHu XieYi, "YHXY"). The privacy agreement screen and the
// user-information screen use it. It sits on the node of the web view, beside a child button
// "closeWeb" that closes it. Opening the page when none has been loaded loads it first, so the
// player never sees a blank view.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {
class Button;
}
class WebView;

class WebViewHost : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    /// The privacy page: the project record's release base (its debug base in the Debug develop type)
    /// followed by "privacyPolicy".
    static std::string userAgentUrl();
    /// Points the page somewhere else (a server of the caller's own); none restores the record's.
    static void SetPageAddress(std::optional<std::string> address);
    /// What hides the banner advert, with its clean-up (set by the wiring of the advert row).
    static void SetHideBannerHook(std::function<void(bool clean)> hook);

    /// Once only: takes the web view, scales the margins by the view's width over its height and
    /// binds "closeWeb".
    void Init();
    void LoadUrl(const std::string& url);
    /// Shows the web view; with `load` it loads `url` first (as it does when nothing was loaded yet),
    /// with `toTop` it scrolls to the page's top.
    void Show(const std::string& url, bool load, bool toTop);
    /// The privacy policy, at the top.
    void ShowPanel();
    /// Activates the node and shows `url`, always from its top (`toTop` is kept for callers).
    void ShowPanel(const std::string& url, bool load, bool toTop);
    /// The user agreement: the page's second section.
    void ShowYHXY();
    void ToTOP();
    void ToYHXY();
    void Close();
    void ClosePanel();
    void SetClearBanner() { clearBanner = true; }

    bool HasInit() const { return hasInit; }
    float Ratio() const { return ratio; }

protected:
    void Start() override;

private:
    void ApplyMargins();
    void HideBanner();

    float ratio = 0;  // width over height of the game's view, taken at Init
    float top = 400;  // margins of the page's window, canvas units, scaled by `ratio` once at Init
    float bottom = 0;
    float left = 0;
    float right = 0;
    engine::Ref<WebView> webViewBehavior;
    bool hasInit = false;
    bool clearBanner = false;  // showing the page first hides the banner advert
    engine::Ref<engine::Button> closeWeb;
};
