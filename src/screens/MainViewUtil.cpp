/*
 * Carries a login from the chosen route to the loading of the game scene. Online, a tap or the
 * stored ids lead to a request whose answer comes back to InitGameConfigNoClientData; offline that
 * method is called directly with null. There the record is installed, the audit-mode gate may stop
 * the flow, and LoginSuccess takes over times and video count before it starts the scene. The
 * request callbacks build a fresh MainViewUtil, so nothing may be kept in the object between
 * steps.
 */
#include "screens/MainViewUtil.h"

#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/ExtendUtil.h"
#include "framework/Global.h"
#include "framework/TimeUtil.h"
#include "model/AppEnums.h"
#include "persistence/ConfigTableJson.h"
#include "persistence/DataManager.h"
#include "screens/ScreenHooks.h"
#include "server/ClientStoredServerData.h"
#include "server/DataBaseAll.h"
#include "server/HttpManager.h"
#include "server/RequestWeb.h"
#include "server/ServerHooks.h"

namespace {

bool Offline() {
    return Global::DevolopType == static_cast<int>(DevelopType::NoNet);
}

engine::Task<> Unlock(engine::Ref<engine::Button> button) {
    co_await engine::Seconds(MainViewUtil::tapLockSeconds);
    // Tested after the wait, because the button may have gone in the 1.5 seconds since the tap.
    if (button) button->SetInteractable(true);
}

}  // namespace

void MainViewUtil::MainViewLoginClick(engine::Button* loginBtn, bool notHaveClientData,
                                      std::function<void()> onFail) {
    if (loginBtn)
        if (auto* group = loginBtn->GetNode().GetComponent<engine::CanvasGroup>()) {
            group->alpha = notHaveClientData ? 1.0f : 0.0f;
            // Alpha 0 alone would leave an unseen button that still catches taps, so input is
            // switched off along with it.
            group->interactable = group->blocksRaycasts = notHaveClientData;
        }
    if (notHaveClientData) return;  // the screen waits for the tap
    // No request is made on this route, so onFail is dropped uncalled.
    if (Offline()) return InitGameConfigNoClientData(nullptr);
    LoginReturning(std::move(onFail));
}

void MainViewUtil::LoginTap(engine::Button* loginBtn, const std::string& openid, const std::string& unionid) {
    // Leaves before the lock: offline the button stays tappable and the typed ids go unused.
    if (Offline()) return InitGameConfigNoClientData(nullptr);
    if (loginBtn) {
        loginBtn->SetInteractable(false);
        engine::Forget(Unlock(engine::Ref<engine::Button>(loginBtn)), loginBtn->AsOwner());
    }
    // Captures nothing, so the answer may arrive after the screen that owns this object has been
    // destroyed.
    auto next = [](HttpCallBackArgs& args) { MainViewUtil().InitGameConfigNoClientData(&args); };
    if (Global::FreeLogin)
        RequestWeb::RequestRegister(next, openid, unionid);
    else
        ScreenHooksUtil::LoginWx(next);
}

void MainViewUtil::LoginReturning(std::function<void()> onFail) {
    RequestOptions options;
    options.onFail = [onFail = std::move(onFail)](HttpCallBackArgs&) {
        engine::LogWarning("Login: the returning player's login failed");
        // Calling an empty std::function throws, hence the test.
        if (onFail) onFail();
    };
    RequestWeb::RequestGetUserData(
        [](HttpCallBackArgs& args) { MainViewUtil().InitGameConfigNoClientData(&args); }, std::move(options));
}

// Both routes meet here. Offline args is not read; online a null args ends the login before any
// record is touched.
void MainViewUtil::InitGameConfigNoClientData(HttpCallBackArgs* args) {
    HttpManager::Inst()->Retry = Global::Retry;
    UserInfoSheet record;
    const bool online = !Offline();
    if (!online) {
        try {
            record = ReadConfigurationTable::ConfigurationTable2Json<UserInfoSheet>(simulationTable);
        } catch (const std::exception& error) {
            engine::LogError("Login: the offline user record does not read: {}", error.what());
            return;
        }
        // The mirrors replace the table's own three values before the record is installed, so
        // offline balances come from SimSaveData and not from the table.
        record.Red = ServerValue(static_cast<std::int64_t>(SimSaveData::Red()));
        record.Exp = ServerValue(static_cast<std::int64_t>(SimSaveData::Exp()));
        record.Diamond = ServerValue(static_cast<std::int64_t>(SimSaveData::Diamond()));
        // Installed as the player's record, so that every read of a balance offline sees the mirrors.
        Global::userData.sUserData = record;
        ClientStoredServerData::SetUserID(ExtendUtil::ToSelfString(record.UserID));
        ClientStoredServerData::SetTokenID(ExtendUtil::ToSelfString(record.TokenID));
        // -1 is also the default for a key that was never saved, so the check opens until another
        // value is stored.
        if (Global::IsAuditMode && DataManager::GetIntValue("SMRZ_KEY", -1) == -1)
            return ScreenHooksUtil::ShowRealName();
    } else {
        if (!args) return;
        // Installs record and ids before the gate below, so they are already in place while the
        // real-name check is open.
        record = DataDisposal(*args);
    }
    if (online && Global::IsAuditMode) {
        // A null counts as 0. In audit mode -1 opens the real-name check, 0 stops here without
        // loading, and another value such as 1 goes on to LoginSuccess.
        const int adult = record.Adult.IsNull() ? 0 : ExtendUtil::ToInt(record.Adult);
        if (adult == -1) return ScreenHooksUtil::ShowRealName();
        if (adult == 0) return;
    }
    LoginSuccess(record, online);
}

UserInfoSheet MainViewUtil::DataDisposal(HttpCallBackArgs& args) {
    const UserInfoSheet* answer = args.Json2TFirst<UserInfoSheet>();
    // An answer without a record gives a default-built one, which still replaces the player's
    // record and ids.
    UserInfoSheet record = answer ? *answer : UserInfoSheet();
    Global::userData.sUserData = record;
    ClientStoredServerData::SetUserID(ExtendUtil::ToSelfString(record.UserID));
    ClientStoredServerData::SetTokenID(ExtendUtil::ToSelfString(record.TokenID));
    return record;
}

// The scene load comes last, so the server times and the video count are set before it is
// requested.
void MainViewUtil::LoginSuccess(const UserInfoSheet& record, bool online) {
    if (online && DataBaseUtil::ContainsExit(record)) return;  // the HTTP layer showed the pop-up
    TimeDisposal(record);
    ADDisposal(record);
    ScreenHooksUtil::LoadGame();
}

void MainViewUtil::TimeDisposal(const UserInfoSheet& record) {
    TimeUtil::currentServerTime = ExtendUtil::ToLong(record.ServerTime);
    TimeUtil::lastLoginTime = ExtendUtil::ToLong(record.LastLoginTime);
    // Taken from TimeUtil::Now() and not from the record, so it marks when the answer was handled
    // here.
    TimeUtil::loginTime = TimeUtil::Now();
}

void MainViewUtil::ADDisposal(const UserInfoSheet& record) {
    ServerHooksUtil::Hooks().loadRewardVideo();
    Global::rewardRedCount = ExtendUtil::ToInt(record.RewardRedCount);
}
