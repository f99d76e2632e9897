#pragma once
// What the WeChat login has learnt about the player. The nickname and head-image address are kept as
// preferences, so that they survive a restart; the tokens and ids of the current login live in memory
// only, where the register request reads them.

#include <string>

#include <boost/describe/class.hpp>

/// The access-token answer of the WeChat open API.
struct WXLoginInfo {
    std::string access_token;
    std::string refresh_token;
    std::string openid;
    std::string scope;
    std::string unionid;
    int errcode = 0;  // 0 on success
    std::string errmsg;
};
BOOST_DESCRIBE_STRUCT(WXLoginInfo, (), (access_token, refresh_token, openid, scope, unionid, errcode, errmsg))

namespace WXLoginInfoBD {

inline constexpr const char* nickNameKey = "nickName";
inline constexpr const char* headImgUrlKey = "wxHeadImgurl";

std::string NickName();
void SetNickName(const std::string& value);
std::string WxHeadImgurl();
void SetWxHeadImgurl(const std::string& value);

inline std::string Access_token;
inline std::string Refresh_token;
inline std::string Openid;
inline std::string Unionid;
inline int Errcode = 0;

}  // namespace WXLoginInfoBD
