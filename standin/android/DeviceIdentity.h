#pragma once
// The identifiers of the simulated phone: invented on first use and kept in the data folder, so that
// one data folder is one phone across runs, together with the permissions its player has allowed.
// Nothing about the real machine goes into them.

#include <filesystem>
#include <set>
#include <string>

namespace standin::android {

struct DeviceIdentity {
    std::string oaid;   // 8-4-4-4-12 hex digits
    std::string meid;   // 14 hex digits
    std::string imei1;  // 15 digits, the last a check digit
    std::string imei2;
    std::string mac;                // a locally administered address
    std::string weChat;             // the simulated WeChat account, which fixes the authorisation code
    std::set<std::string> granted;  // run-time permissions allowed, as a phone remembers them
};

/// The identity kept in `folder`, made and written there when none is readable.
DeviceIdentity LoadOrInventIdentity(const std::filesystem::path& folder);
/// Writes the identity to `folder` (after a change such as a permission allowed).
void KeepIdentity(const std::filesystem::path& folder, const DeviceIdentity& identity);

}  // namespace standin::android
