#include "server/ClientStoredServerData.h"

#include <optional>

#include "persistence/DataManager.h"
#include "persistence/ProjectID.h"

namespace {

std::string Read(const char* key) {
    return DataManager::GetStringValue(key, "");
}

void Write(const char* key, std::string_view value) {
    DataManager::SaveStringValue(key, value);
}

}  // namespace

namespace ClientStoredServerData {

std::string UserID() {
    return Read("userID");
}
void SetUserID(std::string_view value) {
    Write("userID", value);
}
std::string TokenID() {
    return Read("tokenID");
}
void SetTokenID(std::string_view value) {
    Write("tokenID", value);
}
std::string ShareUrl() {
    return Read("shareUrl");
}
void SetShareUrl(std::string_view value) {
    Write("shareUrl", value);
}
bool IsNotHaveClientData() {
    return UserID().empty() || TokenID().empty();
}

}  // namespace ClientStoredServerData

namespace EquipmentParametersData {

std::string Oaid() {
    return Read("oaid");
}
void SetOaid(std::string_view value) {
    Write("oaid", value);
}
std::string Meid() {
    return Read("meid");
}
void SetMeid(std::string_view value) {
    Write("meid", value);
}
std::string Imei1() {
    return Read("imei1");
}
void SetImei1(std::string_view value) {
    Write("imei1", value);
}
std::string Imei2() {
    return Read("imei2");
}
void SetImei2(std::string_view value) {
    Write("imei2", value);
}
std::string Mac() {
    return Read("mac");
}
void SetMac(std::string_view value) {
    Write("mac", value);
}

}  // namespace EquipmentParametersData

namespace ChanelsData {

std::string& channel() {
    static std::string value = [] {
        const std::optional<ProjectID>& record = ProjectIDUtil::GetProjectID();
        return record ? record->channel : std::string();
    }();
    return value;
}

std::string& channelFatherid() {
    static std::string value = "-1";
    return value;
}

}  // namespace ChanelsData
