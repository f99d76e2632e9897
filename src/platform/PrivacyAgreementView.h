#pragma once
// The privacy agreement screen ("UI/TIP_UP_UI/PrivacyAgreementView"). The player reads the summary,
// may open the privacy policy or the user agreement in the web view, and then agrees or leaves. The
// action handed over with the opening (ApViewData) runs on agreement; a message EVENT_PA_USER may
// replace it.

#include <any>
#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/MessageManager.h"
#include "ui/ViewBase.h"

class WebViewHost;
namespace engine {
class Text;
}

class PrivacyAgreementView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TIP_UP_UI/PrivacyAgreementView";

    /// How refusing leaves the game: the game manager's quit, set at start-up.
    static void SetQuitHook(std::function<void()> quit);

    void Read();         // the privacy policy
    void Readyhxy();     // the user agreement
    void Exit();         // refuse: stays unaccepted, the game quits
    void ReadSuccess();  // agree
    void ShowPA(const MsgArgs& payload);

protected:
    void InitChild() override;
    void Show(const std::any& data) override;
    void OnDestroy() override;

private:
    WebViewHost* WebHost();

    engine::Ref<WebViewHost> userInfoWebView;
    engine::Ref<engine::Text> APDes;        // the summary, also `desTex`
    engine::Ref<engine::Node> contentSize;  // the scrolled content, as high as the summary
    std::function<void()> actionClose;
    bool listening = false;
};
