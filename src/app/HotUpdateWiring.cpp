/*
 * Registers the callbacks through which the load manager and the game flow reach the hot-update
 * code, and passes on its address and unpacking state.
 */
#include "app/HotUpdateWiring.h"

#include "flow/GameFlowHooks.h"
#include "framework/LoadManager.h"
#include "hotupdate/HotBundleLoader.h"
#include "hotupdate/HotUpdateSetting.h"
#include "hotupdate/InitILInterpreter.h"
#include "hotupdate/ZipHelper.h"

namespace app {

void InstallHotUpdateHooks() {
    LoadManager::SetBundleLoader([] { return std::make_unique<HotBundleLoader>(); });
    // The folder is looked up when the callback runs, not at wiring time.
    GameFlow::Hooks().downloadedResources = [] {
        return std::filesystem::path(HotUpdateSetting::netResDir());
    };
}

void InstallHotUpdate(const std::string& serverBase) {
    // The base must already end in a slash, because "hot" is appended as it is.
    if (!serverBase.empty()) InitILInterpreter::SetDefaultAddress(serverBase + "hot");
}

bool HotUpdateBusy() {
    return ZipHelper::Running() > 0;
}

}  // namespace app
