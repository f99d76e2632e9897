/*
 * Keeps an advert kind's play and clear rules, applies them for the kinds built on ADBase, and
 * answers the shared conditions on the guide, the user record and pop-ups.
 */
#include "ads/ADBase.h"

#include "framework/Global.h"
#include "framework/Log.h"
#include "model/ServerValue.h"
#include "persistence/DataSaveUtil.h"
#include "server/ServerHooks.h"
#include "ui/PopUpWin.h"

void ADBase::SetADPlayRuleListener(ADPlayRule play, ADClearRule clear, int playArgs) {
    playRule = std::move(play);
    clearRule = std::move(clear);
    playType = playArgs;
    // The rules are replaced before this return, so a repeated registration takes effect without
    // running InitAD again.
    if (isInitListener) return;
    isInitListener = true;
    Log::I("AddRuleListenerSuccess ********* true");
    InitAD();
}

bool ADBase::CheckPlayRule(const ADArgs& args) const {
    if (!playRule || playType < 0 || playType > 3) return false;
    ADArgs seen(args.begin(), args.begin() + std::min<std::size_t>(args.size(), playType));
    // With playType 2, an offer of one argument gets one empty std::any added, and an offer of
    // three loses its last.
    seen.resize(playType);  // missing arguments are empty
    return playRule(seen);
}

void ADBase::RunClearRule() const {
    if (clearRule) clearRule();
}

bool ADBase::Open() {
    // A user record exists once the login has filled in its id.
    const UserInfoSheet& user = Global::userData.sUserData;
    return ExtendUtil::IsNotNull(user.UserID) && ExtendUtil::ToInt(user.InterStatus) == 1;
}

bool ADBase::OpenBanner() {
    const UserInfoSheet& user = Global::userData.sUserData;
    return ExtendUtil::IsNotNull(user.UserID) && !PopUpWin::IsShow &&
           ExtendUtil::ToInt(user.BannerStatus) == 1;
}

bool ADBase::GuideFinished() {
    return ServerHooksUtil::Hooks().guideFinished();
}
