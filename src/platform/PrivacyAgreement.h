#pragma once
// The privacy agreement and the phone-state permission note. The agreement is asked for until the
// player accepts it ("GETPriv" 1, then never again); refusing leaves it unaccepted and quits the game,
// so that it is asked again at the next start. The accept action comes with the opening (the step
// that follows, such as the permission request) and runs once on acceptance.

#include <functional>
#include <string>

#include "persistence/DataManager.h"

/// The privacy screen's view data.
struct ApViewData {
    std::function<void()> action;
};

namespace PrivacyAgreement {

inline constexpr int accepted = 1;
inline constexpr int notAccepted = 2;  // also the default
inline constexpr const char* permissionKey = DataKeys::PERMISSION;

bool IsAccepted();
/// Opens the screen through `open` with the action when the agreement is not yet accepted; otherwise
/// nothing happens. True when it was opened.
bool ShowPA_View(std::function<void()> action, const std::function<void(ApViewData)>& open);
/// The player accepts: stores it and runs `action` (if any).
void ReadSuccess(const std::function<void()>& action);
/// The player refuses: stores it and quits through `quit`.
void Exit(const std::function<void()>& quit);
/// The permission note has been built.
void MarkPermissionSeen();

}  // namespace PrivacyAgreement
