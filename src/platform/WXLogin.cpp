#include "platform/WXLogin.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/platform/DataPaths.h"
#include "engine/render/Png.h"
#include "engine/task/Task.h"
#include "framework/LifeCycle.h"
#include "framework/Log.h"
#include "framework/Wiring.h"
#include "persistence/ProjectID.h"
#include "server/ClientStoredServerData.h"
#include "server/OutsideJson.h"
#include "server/OutsideRequest.h"
#include "server/RequestWeb.h"
#include "server/ServerHooks.h"

STARTUP_SLOT(WXLogin, [] { return std::optional(LifeObject::Of(WXLogin::Inst())); });

namespace {

std::string& ApiBaseText() {
    static std::string base;
    return base;
}

std::function<engine::BridgeValue()>& ActivitySource() {
    static std::function<engine::BridgeValue()> source;
    return source;
}

const bool wired = Wiring::DeclareSlot("WXLogin.activity", ActivitySource());

engine::BridgeValue Activity() {
    return WXLogin::CurrentActivity();
}

/// Percent-encodes everything but the unreserved characters, so that a value stays one query value.
std::string UrlEncode(std::string_view value) {
    std::string out;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~')
            out += c;
        else
            out += fmt::format("%{:02X}", byte);
    }
    return out;
}

std::string DataFile(const char* name) {
    return (engine::DataPaths::Data() / name).string();
}

}  // namespace

void WXLogin::SetApiBase(std::string base) {
    if (base.ends_with('/')) base.pop_back();
    ApiBaseText() = std::move(base);
}

const std::string& WXLogin::ApiBase() {
    return ApiBaseText();
}

void WXLogin::SetActivitySource(std::function<engine::BridgeValue()> source) {
    ActivitySource() = std::move(source);
}

void WXLogin::InstallHooks() {
    ServerHooks& hooks = ServerHooksUtil::Hooks();
    hooks.weChatAccessToken = []() -> std::optional<std::string> {
        if (WXLoginInfoBD::Access_token.empty()) return std::nullopt;
        return WXLoginInfoBD::Access_token;
    };
    hooks.weChatRefreshToken = []() -> std::optional<std::string> {
        if (WXLoginInfoBD::Refresh_token.empty()) return std::nullopt;
        return WXLoginInfoBD::Refresh_token;
    };
    hooks.weChatNickname = [] { return WXLoginInfoBD::NickName(); };
    hooks.weChatHeadUrl = [] { return WXLoginInfoBD::WxHeadImgurl(); };
    OutsideRequest::SetTokenRequest([] { WXLogin::Inst()->OnClickGetAccessToken(); });
}

void WXLogin::RegToWx() {
    androidJavaClass = engine::Bridge::New(bridgeClass).Object();
    const engine::BridgeResult result = engine::Bridge::CallStatic(bridgeClass, "regToWx", {Activity()});
    if (!result.Ok()) Log::E(fmt::format("WeChat registration: {}", result.error));
}

void WXLogin::LoginWx(HttpSendDataCallBack callback) {
    m_HttpSendDataCallBack = std::move(callback);
    if (const auto& project = ProjectIDUtil::GetProjectID()) {
        m_appID = project->m_wxAppID;
        m_appSecret = project->m_wxAppSecret;
    }
    getAccess_tokenUrl = ApiBase() + "/sns/oauth2/access_token?appid=";
    loginUrl = ApiBase() + "/sns/userinfo?access_token=";
    RegToWx();
    Log::I(fmt::format("{}本地UserID", ClientStoredServerData::UserID()));
    OnClickAuthroizeBtn();
}

void WXLogin::OnClickAuthroizeBtn() {
    Log::I("WeChat: authorising");
    const engine::BridgeResult result = engine::Bridge::CallStatic(bridgeClass, "AuthronizeWX");
    if (!result.Ok()) Log::E(fmt::format("WeChat authorisation: {}", result.error));
}

void WXLogin::ShowAuthronzeMsg(std::string authCode) {
    code = std::move(authCode);
    OnClickGetAccessToken();
}

void WXLogin::ReceiveAuthorizeErrorMsg(const std::string& message) {
    Fail("authorisation refused: " + message);
}

void WXLogin::Fail(const std::string& why) {
    Log::W(fmt::format("WeChat login failed: {}", why));
    ServerHooksUtil::ShowTip(loginFailedTip, tipSeconds);
}

void WXLogin::OnClickGetAccessToken() {
    // The secret is part of the address: the address is never logged.
    const std::string url = getAccess_tokenUrl + UrlEncode(m_appID) + "&secret=" + UrlEncode(m_appSecret) +
                            "&code=" + UrlEncode(code) + "&grant_type=authorization_code";
    engine::Forget(OutsideRequest::GetRequest<WXLoginInfo>(
                       url, [this](WXLoginInfo info) { RequestLoginCodeCallback(info); }),
                   AsOwner());
}

void WXLogin::RequestLoginCodeCallback(const WXLoginInfo& info) {
    if (info.errcode != 0 || info.access_token.empty() || info.openid.empty()) {
        Fail(fmt::format("access token refused ({} {})", info.errcode, info.errmsg));
        return;
    }
    WXLoginInfoBD::Access_token = info.access_token;
    WXLoginInfoBD::Refresh_token = info.refresh_token;
    WXLoginInfoBD::Openid = info.openid;
    WXLoginInfoBD::Unionid = info.unionid;
    WXLoginInfoBD::Errcode = info.errcode;
    RequestUserInfo(info);
}

void WXLogin::RequestUserInfo(const WXLoginInfo& info) {
    const std::string url = loginUrl + UrlEncode(info.access_token) + "&openid=" + UrlEncode(info.openid);
    engine::Forget(
        OutsideRequest::GetRequest<UserInfo>(url, [this](UserInfo user) { RequestUserInfoCallBack(user); }),
        AsOwner());
}

void WXLogin::RequestUserInfoCallBack(const UserInfo& user) {
    // An error answer carries neither an open id nor a nickname.
    if (user.openid.empty()) {
        Fail("user information refused");
        return;
    }
    WXLoginInfoBD::SetNickName(user.nickname);
    WXLoginInfoBD::SetWxHeadImgurl(user.headimgurl);
    if (!user.headimgurl.empty())
        engine::Forget(OutsideRequest::GetTexture(
                           user.headimgurl, [this](engine::Texture texture) { DownLoadHeadImg(texture); }),
                       AsOwner());
    // Registration does not wait for the picture.
    RequestWeb::RequestRegister(m_HttpSendDataCallBack, WXLoginInfoBD::Openid, WXLoginInfoBD::Unionid);
}

void WXLogin::DownLoadHeadImg(const engine::Texture& texture) {
    if (!texture) return;
    engine::Capture picture;
    picture.width = texture.Width();
    picture.height = texture.Height();
    picture.rgba.assign(texture.Pixels().begin(), texture.Pixels().end());
    if (engine::SavePng(DataFile(headImgFile), picture)) Log::I("起飞 = 下载微信头像");
}

engine::Texture WXLogin::GetHeadImg() {
    return LoadByIo(DataFile(headImgFile));
}

engine::Texture WXLogin::GetEWMImg() {
    return LoadByIo(DataFile(shareImgFile));
}

engine::Texture WXLogin::LoadByIo(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};
    const auto start = std::chrono::steady_clock::now();
    engine::Texture texture = engine::Texture::Load(path);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    Log::I(fmt::format("IO加载 {:.3f}", elapsed.count()));
    return texture;
}

void WXLogin::OnClickShareHY() {
    SharePic("0", "分享好友");
}

void WXLogin::OnClickSharePYQ() {
    SharePic("1", "分享朋友圈");
}

void WXLogin::SharePic(const char* kind, const char* label) {
    const std::string path = DataFile(sharePicFile);
    Log::I(fmt::format("{} {}", label, path));
    RegToWx();
    const engine::BridgeResult result =
        engine::Bridge::CallStatic(bridgeClass, "SharePic", {std::string(kind), path});
    if (!result.Ok()) Log::E(fmt::format("WeChat share: {}", result.error));
}

engine::BridgeValue WXLogin::CurrentActivity() {
    return ActivitySource()();
}
