#pragma once
// The WeChat login and picture sharing. The WeChat SDK on the phone's side authorises the player and
// hands back a one-time code; WXLogin exchanges it at the WeChat open API for an access token and the
// open id, fetches the nickname and head image, keeps them (WXLoginInfoBD, "/WxHeadImg.png") and
// registers the player at the game server. An answer that WeChat marks as an error, or one without a
// token or open id, ends the attempt with the "登陆失败" tip and registers nobody. Sharing hands the
// captured invite card to the SDK. One login attempt at a time: each replaces the last one's state.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Bridge.h"
#include "engine/render/Texture.h"
#include "framework/Singletons.h"
#include "model/AccountRecords.h"
#include "platform/WXLoginInfoBD.h"
#include "server/HttpCallBackArgs.h"

class WXLogin : public AutoSingleton<WXLogin> {
public:
    static constexpr const char* bridgeClass = "com.Vaxo.Dulm.WXBridge";
    static constexpr const char* loginFailedTip = "登陆失败";
    static constexpr float tipSeconds = 2.5f;
    static constexpr const char* headImgFile = "WxHeadImg.png";
    static constexpr const char* shareImgFile = "WxShareImg.png";
    static constexpr const char* sharePicFile = "onMobileSavedScreen.png";

    /// The WeChat open API, as "scheme://host[:port]" (a trailing "/" is dropped); read when a login
    /// starts.
    static void SetApiBase(std::string base);
    static const std::string& ApiBase();
    /// Supplies the phone's current activity, which the SDK calls take; until set they get none.
    static void SetActivitySource(std::function<engine::BridgeValue()> source);
    static engine::BridgeValue CurrentActivity();
    /// Points the server's WeChat hooks (tokens, nickname, head image) and the outside requests'
    /// token repeat at this login.
    static void InstallHooks();

    std::string m_appID;
    std::string m_appSecret;
    std::string getAccess_tokenUrl;  // API base + "/sns/oauth2/access_token?appid="
    std::string loginUrl;            // API base + "/sns/userinfo?access_token="
    std::string code;
    HttpSendDataCallBack m_HttpSendDataCallBack;
    std::shared_ptr<engine::BridgeObject> androidJavaClass;

    /// Starts a login; `callback` receives the game server's answer to the registration.
    void LoginWx(HttpSendDataCallBack callback);
    /// Asks the SDK to authorise; it answers with ReceiveAuthorizeMsg or ReceiveAuthorizeErrorMsg.
    void OnClickAuthroizeBtn();
    /// Exchanges `code` for the access token.
    void OnClickGetAccessToken();
    void ShowAuthronzeMsg(std::string authCode);
    /// The SDK's answers, passed on by the phone's message receiver.
    void ReceiveAuthorizeMsg(std::string authCode) { ShowAuthronzeMsg(std::move(authCode)); }
    void ReceiveAuthorizeErrorMsg(const std::string& message);

    void RequestLoginCodeCallback(const WXLoginInfo& info);
    void RequestUserInfo(const WXLoginInfo& info);
    void RequestUserInfoCallBack(const UserInfo& user);
    void DownLoadHeadImg(const engine::Texture& texture);

    /// The stored head image, or an empty texture before any login.
    static engine::Texture GetHeadImg();
    /// The stored share QR image, or an empty texture.
    static engine::Texture GetEWMImg();
    static std::string GetWxNickName() { return WXLoginInfoBD::NickName(); }
    /// The image file at `path`; an empty texture when it is missing or unreadable.
    static engine::Texture LoadByIo(const std::string& path);

    /// Shares the captured invite card to a friend ("0") or to moments ("1").
    void OnClickShareHY();
    void OnClickSharePYQ();

private:
    void SharePic(const char* kind, const char* label);
    void Fail(const std::string& why);
    void RegToWx();
};
