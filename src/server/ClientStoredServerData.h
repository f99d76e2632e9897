#pragma once
// The small stores behind the identity blocks of game-server requests: the player's server ids and
// share address, the device identifiers and the channel. Each value lives in a player preference and
// is read from there on every access, so a value written elsewhere is seen at once. Missing entries
// read as empty text.

#include <string>
#include <string_view>

/// The player's server identity, kept in the preferences "userID", "tokenID" and "shareUrl".
namespace ClientStoredServerData {

std::string UserID();
void SetUserID(std::string_view value);
std::string TokenID();
void SetTokenID(std::string_view value);
std::string ShareUrl();
void SetShareUrl(std::string_view value);
/// True while the user id or the token is empty: the player has not logged in on this machine.
bool IsNotHaveClientData();

}  // namespace ClientStoredServerData

/// The device identifiers sent with login and register, kept in the preferences "oaid", "meid",
/// "imei1", "imei2" and "mac" by the device-identifier code.
namespace EquipmentParametersData {

std::string Oaid();
void SetOaid(std::string_view value);
std::string Meid();
void SetMeid(std::string_view value);
std::string Imei1();
void SetImei1(std::string_view value);
std::string Imei2();
void SetImei2(std::string_view value);
std::string Mac();
void SetMac(std::string_view value);

}  // namespace EquipmentParametersData

/// The distribution channel and its parent. The channel starts as the project record's and is later
/// replaced by what the phone's layer reports; the parent starts as "-1".
namespace ChanelsData {

std::string& channel();
std::string& channelFatherid();

}  // namespace ChanelsData
