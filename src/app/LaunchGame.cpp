/*
 * Takes the game from the first scene's start to a running GameInit. The record is applied first,
 * since the later steps read the globals set from it; then the hooks in Launch() supply channel
 * and device data, which are kept in ChanelsData and EquipmentParametersData. The OAID is only
 * requested here and comes back later as a message through OnMessage. GameInit runs last, as a
 * detached task, and reports a failed configuration to the title screen through a callback.
 */
#include "app/LaunchGame.h"

#include <BuildInfo.h>

#include "app/GameInit.h"
#include "app/LaunchHooks.h"
#include "app/TitleScreen.h"
#include "engine/platform/DataPaths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/task/Task.h"
#include "framework/Global.h"
#include "framework/LifeCycle.h"
#include "framework/Log.h"
#include "framework/Wiring.h"
#include "hotupdate/HotEnvironment.h"
#include "model/EnumNames.h"
#include "server/ClientStoredServerData.h"
#include "ui/UILayerMgr.h"

namespace app {
ENGINE_COMPONENT(LaunchGame);

namespace {
std::optional<GameConfig>& PendingRecord() {
    static std::optional<GameConfig> record;
    return record;
}
}  // namespace

LaunchHooks& Launch() {
    // Built on first use, so the static initialiser below and those that fill hooks from other
    // source files may reach it in any order.
    static LaunchHooks hooks;
    return hooks;
}

namespace {
const bool wired = Wiring::Declare("LaunchHooks", Launch);
}

void LaunchGame::SetRecord(const GameConfig& record) {
    PendingRecord() = record;
}

void LaunchGame::Start() {
    InitRecord();
    LaunchGameCallAndroidApiGetSomething();
    Develop develop(static_cast<int>(Global::local_gameConfig->developType));
    Global::version_Game = MILKTEA_VERSION;
    LifeCycleManager::Inst()->Init();
    Log::I("{}:测试Log {} ", "LaunchGame", engine::DataPaths::Data().string());
    StartGameInit();
}

void LaunchGame::InitRecord() {
    Launch().keepRunningInBackground();
    configBehaviour = GetComponent<LaunchConfig>();
    if (!configBehaviour) configBehaviour = &GetNode().AddComponent<LaunchConfig>();
    // A record passed to SetRecord replaces the component's whole configuration, not single
    // fields, so it must be set before Start runs.
    if (PendingRecord()) configBehaviour->gameConfig = *PendingRecord();
    // Bundles are in use exactly when the record loads from them, on every start, not only the
    // developer boot; the bundle download chain reads this.
    HotEnvironment::UseAB = configBehaviour->gameConfig.loadType == LoadType::ABRes;
    // Logging, the sound switches, the record and the switches copied from it.
    LaunchConfig::Apply(configBehaviour->gameConfig);
    Log::I("Init::: ReadIDType::: {}", EnumName(Global::readIDType));
    ViewPathInit::Init();
}

void LaunchGame::LaunchGameCallAndroidApiGetSomething() {
    const LaunchHooks& hooks = Launch();
    if (const std::string channel = hooks.channel(); !channel.empty()) {
        Log::CI("2762BD", "渠道: {}", channel);
        ChanelsData::channel() = channel;
    }
    if (const std::string father = hooks.fatherChannel(); !father.empty()) {
        ChanelsData::channelFatherid() = father;
        Log::I("父渠道: {}", father);
    }
    hooks.requestUmOaid();
    EquipmentParametersData::SetMac(hooks.macAddress());
    Log::CI("2762BD", "Mac: {}", EquipmentParametersData::Mac());
    hooks.registerProxies();
    // Must follow the channel step: when the hook answered empty, the adverts get whatever value
    // the channel already held.
    hooks.initAds(ChanelsData::channel());
    InitAsObjCall();
}

void LaunchGame::InitAsObjCall() {
    // InitQDSDK repeats this whole path, so an existing receiver ends it here; otherwise a second
    // node would get the same receivers.
    if (engine::SceneManager::FindNamed(receiverName)) return;
    engine::Node& receiver = engine::SceneManager::Active().AddRoot(receiverName);
    receiver.MarkPersistent();
    Launch().addReceivers(receiver);
}

void LaunchGame::GetUMOaid(const std::string& id) {
    if (id.size() <= 1) return;
    Log::I("GetUMOaid: {}", id);
    EquipmentParametersData::SetOaid(id);
}

bool LaunchGame::OnMessage(const std::string& method, const std::string& text) {
    if (method != "GetUMOaid") return false;
    GetUMOaid(text);
    return true;
}

void LaunchGame::InitQDSDK() {
    LaunchGameCallAndroidApiGetSomething();
}

void LaunchGame::StartGameInit() {
    gameInit = std::make_shared<GameInit>();
    gameInit->onConfigFailed = [life = AsOwner(), this] {
        // The callback can outlive this component, so `life` is tested before any member is
        // touched. The retry holds its own share of GameInit and needs nothing from this object.
        if (!life.Alive() || !title) return;
        title->OfferRetry(GameInit::configFailedText, [init = gameInit] { init->RequestConfig(); });
    };
    // The pointer is passed as a parameter, not captured: parameters are copied into the
    // coroutine's frame, while the temporary lambda and its captures would be gone after this
    // statement. The copy keeps GameInit alive until Init ends.
    engine::Forget([](std::shared_ptr<GameInit> init) -> engine::Task<> { co_await init->Init(); }(gameInit));
}

}  // namespace app
