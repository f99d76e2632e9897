#include "platform/WXLoginInfoBD.h"

#include "engine/platform/Prefs.h"

namespace WXLoginInfoBD {

std::string NickName() {
    return engine::Prefs::Get(nickNameKey, "");
}
void SetNickName(const std::string& value) {
    engine::Prefs::Set(nickNameKey, value);
}
std::string WxHeadImgurl() {
    return engine::Prefs::Get(headImgUrlKey, "");
}
void SetWxHeadImgurl(const std::string& value) {
    engine::Prefs::Set(headImgUrlKey, value);
}

}  // namespace WXLoginInfoBD
