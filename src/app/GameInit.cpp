/*
 * Carries the launch from the configuration request to the login view. Init sends the request and
 * waits on getGameConfigTrue, while the answer arrives separately in InitGameConfig, which sets
 * that flag unless the record announces an update. InitGameConfig also leads through the risk SDK
 * and privacy steps to ShowQuanXianPA, which settles the stamp in getPermission. The object must
 * already be owned by a shared_ptr when Init or RequestConfig runs, because the callbacks are
 * built with shared_from_this.
 */
#include "app/GameInit.h"

#include "app/LaunchHooks.h"
#include "engine/task/Waits.h"
#include "framework/AudioManager.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "framework/Paths.h"
#include "framework/TimeUtil.h"
#include "model/GameConfigSheet.h"
#include "model/ServerValue.h"
#include "persistence/ConfigTableJson.h"
#include "persistence/DataManager.h"
#include "screens/GameView.h"
#include "screens/LoadView.h"
#include "server/ClientStoredServerData.h"
#include "server/HttpCallBackArgs.h"
#include "server/RequestWeb.h"
#include "ui/UILayerMgr.h"
#include "ui/UIManager.h"
#include "ui/ViewWarmUp.h"

namespace app {

engine::Task<> GameInit::Init() {
    // The glyphs of the screens are made while the configuration comes, the login view's first.
    ViewWarmUp::Start({loginViewPath, std::string(LoadView::PATH), std::string(GameView::PATH)});
    RequestConfig();
    // Named first: g++ 12 destroys a temporary written inside a co_await expression twice.
    std::function<bool()> ready = [this] { return getGameConfigTrue; };
    // A failed request does not end this wait: when a later RequestConfig succeeds, the same
    // coroutine goes on, so Init need not be started again.
    co_await engine::Until(ready);
    co_await engine::Seconds(loginDelay);
    UIManager::Inst()->ShowView(loginViewPath, ClientStoredServerData::IsNotHaveClientData());
    if (Global::musicOn) AudioManager::Inst()->PlayBG(BGAudio::BGM);
    // The music follows its own switch; the effects follow theirs.
    AudioManager::Inst()->SetMusicVolume(Global::musicOn ? 1.0f : 0.0f);
    AudioManager::Inst()->SetSoundVolume(Global::soundOn ? 1.0f : 0.0f);
}

void GameInit::RequestConfig() {
    RequestOptions options;
    // The message comes from Value when HasError is set and from DataMsg otherwise.
    options.onFail = [self = shared_from_this()](HttpCallBackArgs& args) {
        Log::E("the game configuration could not be had: {}", args.HasError ? args.Value : args.DataMsg);
        UIManager::Inst()->ShowTip(configFailedText);
        if (self->onConfigFailed) self->onConfigFailed();
    };
    RequestWeb::RequestGameConfig(
        [self = shared_from_this()](HttpCallBackArgs& args) { self->InitGameConfig(args); },
        std::move(options));
}

void GameInit::InitGameConfig(HttpCallBackArgs& args) {
    // Set before any branch, since the update offer and updateCallBack both use this path.
    apkPath = PlatformPathUtil::GetVersionPath("test");
    // Without a network the answer in args is not read; the record comes from the local table
    // instead.
    if (Global::DevolopType == static_cast<int>(DevelopType::NoNet)) {
        Global::gameConfig =
            ReadConfigurationTable::ConfigurationTable2Json<GameConfigSheet>("GameConfigSimulation");
    } else if (const GameConfigSheet* sheet = args.Json2TFirst<GameConfigSheet>()) {
        Global::gameConfig = *sheet;
    } else {
        // An answer without a record is no configuration: the player may ask again.
        Log::E("the game configuration answer holds no record");
        UIManager::Inst()->ShowTip(configFailedText);
        if (onConfigFailed) onConfigFailed();
        // Leaves getGameConfigTrue unset and the stored stamp untouched, so Init keeps waiting for
        // another request.
        return;
    }
    const GameConfigSheet& config = Global::gameConfig;
    ClientStoredServerData::SetShareUrl(ExtendUtil::ToSelfString(config.cShareUrl));
    const LaunchHooks& hooks = Launch();
    // With success at 1 the update view is shown and the flag stays false, which holds the login
    // back; with 0 the flag is set and the login follows 0.7 seconds later.
    if (ExtendUtil::ToInt(config.success) == 1) {
        Log::I("需要更新");
        // Weak: the callback is kept in this object, which its owner keeps alive.
        callBack = [weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->updateCallBack();
        };
        hooks.showUpdate({ExtendUtil::ToSelfString(config.apk_url), ExtendUtil::ToSelfString(config.msg),
                          callBack, apkPath});
    } else {
        getGameConfigTrue = true;
    }
    if (ExtendUtil::ToInt(config.aliyun_protected_open) == 1) hooks.initRiskSdk();
    if (ExtendUtil::ToInt(config.cPrivacyOpen) == 1) {
        auto accept = [self = shared_from_this()] { self->ShowQuanXianPA(); };
        hooks.showPrivacy(accept);
    } else {
        // Runs before the save below, so that the stamp chosen here is the one stored.
        ShowQuanXianPA();
    }
    DataManager::SaveStringValue(DataKeys::GETAP, getPermission);
}

void GameInit::ShowQuanXianPA() {
    const LaunchHooks& hooks = Launch();
    const bool granted = hooks.hasPermission(phoneStatePermission);
    // The phone's own dialog; its answer is not waited for.
    if (!granted) hooks.requestPermission(phoneStatePermission);
    // A stored stamp is kept if it falls on the current day; otherwise, or for a player with
    // neither client data nor the PERMISSION mark, the present time replaces it.
    if (!ClientStoredServerData::IsNotHaveClientData() ||
        DataManager::GetIntValue(DataKeys::PERMISSION, 0) == 1) {
        const std::string stamp = DataManager::GetStringValue(DataKeys::GETAP);
        if (!stamp.empty()) {
            getPermission = stamp;
            if (TimeUtil::IsOneDay(TimeUtil::StampToDateTime(stamp), TimeUtil::Now())) return;
        }
    }
    getPermission = std::to_string(TimeUtil::GetTimeStamp());
}

void GameInit::updateCallBack() {
    Log::I("安装包路径 {}", apkPath);
    Launch().installApk(apkPath);
}

}  // namespace app
