#include "platform/PrivacyAgreement.h"

#include "engine/platform/Prefs.h"
#include "persistence/DataManager.h"

namespace PrivacyAgreement {

bool IsAccepted() {
    return engine::Prefs::Get(DataKeys::GETPriv, notAccepted) == accepted;
}

bool ShowPA_View(std::function<void()> action, const std::function<void(ApViewData)>& open) {
    if (engine::Prefs::Get(DataKeys::GETPriv, notAccepted) != notAccepted) return false;
    if (open) open(ApViewData{std::move(action)});
    return true;
}

void ReadSuccess(const std::function<void()>& action) {
    engine::Prefs::Set(DataKeys::GETPriv, accepted);
    engine::Prefs::Save();
    if (action) action();
}

void Exit(const std::function<void()>& quit) {
    engine::Prefs::Set(DataKeys::GETPriv, notAccepted);
    engine::Prefs::Save();
    if (quit) quit();
}

void MarkPermissionSeen() {
    engine::Prefs::Set(permissionKey, 1);
}

}  // namespace PrivacyAgreement
