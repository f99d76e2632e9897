#pragma once
// The player's profile and settings ("UI/MIDDLE_UI/UserInfoView"): the WeChat head, name and game
// id, level and red-packet balance with its money value, the music and sound switches, sharing,
// the way to the withdrawal screen, and the privacy policy and user agreement in the web view.

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/MessageManager.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class WebViewHost;

class UserInfoView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/MIDDLE_UI/UserInfoView";
    static constexpr std::string_view withdrawalPath = "UI/MIDDLE_UI/TiXIanView";
    static constexpr std::string_view shareNotReadyText = "分享还未准备好，请稍后再试";
    /// The switch's look and place (local x) when on and off (KAI is "on", GUAN "off").
    static constexpr std::string_view spriteOn = "Kit/KAI";
    static constexpr std::string_view spriteOff = "Kit/GUAN";
    static constexpr float xOn = 182;
    static constexpr float xOff = 252;

    /// Refreshes the balance and level (message 100).
    void RefreachData(const MsgArgs& args);
    void InviteFun();
    void ContonMusic();
    void ContonSound();
    void ChangeImg(engine::Image* image, bool state);

protected:
    void InitChild() override;

private:
    void BindCompontent();
    void InitData();

    engine::Ref<engine::Image> HeadIcon;
    engine::Ref<engine::Text> UserName;
    engine::Ref<engine::Text> UserId;
    engine::Ref<engine::Text> UserLevel;
    engine::Ref<engine::Text> redTx;
    engine::Ref<engine::Text> moneyTx;
    engine::Ref<engine::Image> MusicImg;
    engine::Ref<engine::Image> SoundImg;
    std::string Headurl;
    engine::Ref<WebViewHost> userInfoWebView;
    engine::Ref<engine::Button> CloseBtn;
};
