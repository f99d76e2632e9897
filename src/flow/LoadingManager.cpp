/*
 * Runs one scene change as a chain of coroutines: Load starts it, TOLoading2 fills the first part
 * of the bar and waits for the record, and UpdateLoading fills the rest and lets the scene in.
 * They share operation, elapse, percent and complete, so one load has to finish before the next
 * begins. The bar follows time and not the work done: percent is the sum of frame seconds, so
 * filling it takes about one second besides the waits.
 */
#include "flow/LoadingManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "engine/task/Waits.h"
#include "flow/GameFlowHooks.h"
#include "flow/GameManager.h"
#include "framework/Global.h"
#include "framework/LaunchRecords.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/Utils.h"
#include "persistence/DataManager.h"
#include "persistence/DataSaveUtil.h"
#include "server/ClientStoredServerData.h"
#include "server/ServerSaveCopy.h"
#include "ui/UIManager.h"

void LoadingManager::LoadScene(const std::string& sceneName, std::function<void()> callback) {
    engine::Forget(Load(sceneName, std::move(callback)));
}

// Both parameters are copies because the task can outlive the call to LoadScene, whose sceneName
// is only a reference.
engine::Task<> LoadingManager::Load(std::string sceneName, std::function<void()> callback) {
    // Leaves before complete is set or a view is shown, so callback is not called.
    if (ClientStoredServerData::IsNotHaveClientData()) {
        Log::E("没有微信UserID，TokenID");
        co_return;
    }
    complete = std::move(callback);
    UIManager::Inst()->ShowView(LoadingViewPath);
    loadingScene = sceneName;
    // The two calls fall back separately: a test that sets just load still gets the engine's
    // LoadAsync.
    if (sceneCalls.load)
        sceneCalls.load("Loading");
    else
        engine::SceneManager::Load("Loading");
    operation =
        sceneCalls.loadAsync ? sceneCalls.loadAsync(sceneName) : engine::SceneManager::LoadAsync(sceneName);
    if (operation) operation->SetAllowActivation(false);
    co_await TOLoading2();
    elapse = 0;
}

engine::Task<> LoadingManager::TOLoading2() {
    co_await GameManager::Inst()->LoadConfig();
    // From zero with frames of 0.25 s, percent goes 0.25, 0.5 and the loop ends. The bar holds at
    // 0.5 during the wait for the record, then UpdateLoading takes it through 0.75 to 1.
    while (percent <= 0.4f) {
        UpDateProgress();
        co_await engine::EndOfFrame();
    }
    Utils::LoadAtlas();
    co_await LoadIngCustomFunction();
    // The time-out is armed for the whole wait: a record that never comes shows the tip and is
    // fetched again, instead of a bar that holds for ever.
    isWaitBack = true;
    dailyTime = 0;
    // Named first: g++ 12 destroys a temporary written inside a co_await expression twice.
    std::function<bool()> ready = [this] { return WaitData(); };
    co_await engine::Until(ready);
    isWaitBack = false;
    co_await UpdateLoading();
}

engine::Task<> LoadingManager::LoadIngCustomFunction() {
    Utils::LoadAtlas();
    co_await GameManager::Inst()->LoadConfig();
    GameFlow::Hooks().initChips("UI/MIDDLE_UI/ChipView");
}

void LoadingManager::UpDateProgress() {
    elapse += engine::Time::DeltaTime();
    percent = std::clamp(elapse, 0.0f, 1.0f);
    MessageManager::Inst()->DispatchMsg(EventMsgID::UPDATE_LOADING_SCENE, {percent});
}

bool LoadingManager::WaitData() {
    // Sent before the checks, so listeners get the message even on the call that ends the wait.
    AllInit();
    if (Global::DevolopType == static_cast<int>(DevelopType::NoNet)) return true;
    if (DataManager::GetIntValue(KEYS::DATA_KEY, 0) == 1) return true;
    WaitTimeOut(engine::Time::DeltaTime());
    return false;
}

void LoadingManager::WaitTimeOut(float seconds) {
    if (!isWaitBack) return;
    dailyTime += seconds;
    if (dailyTime < dailyTotalTime) return;
    // Counting from zero again spaces the attempts: with a total of 60, the tip and the fetch come
    // after about 60 s, 120 s and so on while the record is missing.
    dailyTime = 0;
    isError = true;
    GameFlow::ShowTip(dataFailedTip, 2.5f);
    DataSaveUtil::GetGameData();
}

void LoadingManager::AllInit() {
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFREUSERDATA);
}

engine::Task<> LoadingManager::UpdateLoading() {
    // percent is clamped to 1, so this condition keeps holding; the loop is left by the break, or
    // by the return when there is no operation.
    while (percent <= 1) {
        co_await engine::EndOfFrame();
        if (!operation) co_return;
        UpDateProgress();
        if (percent >= 1) break;
    }
    UIManager::Inst()->HideView(LoadingViewPath);
    UIManager::Inst()->ShowView(GameViewPath);
    EnsureGameRoot();
    GameManager::Inst()->GameStart(300, 120);
    Global::IsInitAnimals = true;
    operation->SetAllowActivation(true);
    operation.reset();
    if (complete) complete();
}

void LoadingManager::EnsureGameRoot() {
    if (engine::SceneManager::FindNamed(gameRootName)) return;
    std::unique_ptr<engine::Node> root;
    if (engine::Templates::Exists(gameRootTemplate)) root = engine::Templates::Build(gameRootTemplate);
    if (!root) root = std::make_unique<engine::Node>(gameRootName);
    // A node from the template may carry another name, and the FindNamed check above would then
    // miss it next time and build a second root.
    root->SetName(gameRootName);
    engine::SceneManager::Active().Adopt(std::move(root)).MarkPersistent();
}
