#pragma once
// The identity blocks and further parameters of a game-server request URL. A URL is an endpoint of
// SAccount, then exactly one block (a JSON object after "verifyinfo="), then "&name=value" pairs;
// HttpManager::Url2Json turns it into the enciphered request.
//
// Values are JSON-escaped, and "&", "=", "?" and "\" inside them are written as JSON \u escapes, so a
// nickname, an address or a typed name cannot end its value early, add a parameter or change one; the
// server's JSON reader restores them. Ordinary values (letters, digits, hex, Chinese text) come out
// byte for byte as they went in.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/EnumNames.h"

namespace ServerDataParameters {

enum class AppendParametersType {
    Login_LocalData = 0,         // the login block
    Login_NoLocalData = 1,       // the register block
    GameConfig_NoLocalData = 2,  // the standard block and "&channel="
    UserID_Normally = 3,         // the standard block
};

/// {"UserID":…,"TokenID":…,"game_ver":…,"GameTime":…}: the stored ids, the game's version and the
/// Unix seconds now, all as strings.
std::string GetUserID_Normally();
/// The stored ids and the device members.
std::string GetLoginLocalData();
/// The register block: WeChat ids and tokens, channel, device ids, nickname and head image, and the
/// device members.
std::string GetLoginNoLocalData(std::string_view openid, std::string_view unionid);
/// The standard block followed by "&channel=" and the channel.
std::string GetGameConfigNoLocalData();
/// The block of a type; the register block takes openid and unionid from `arguments`. An unknown type
/// gives empty text.
std::string AppendParameters(AppendParametersType type, const std::vector<std::string>& arguments = {});

/// A value written so that it stays inside its parameter (see above); the text otherwise unchanged.
std::string EscapeValue(std::string_view value);
/// A text as a JSON string with its quotation marks, escaped as above.
std::string JsonString(std::string_view value);

/// "&name=value".
std::string Param(std::string_view name, std::string_view value);
template <std::integral I>
std::string Param(std::string_view name, I value) {
    return Param(name, std::string_view(std::to_string(value)));
}
/// An enumeration by its value name.
template <class E>
requires std::is_enum_v<E> std::string Param(std::string_view name, E value) {
    return Param(name, EnumName(value));
}

}  // namespace ServerDataParameters
