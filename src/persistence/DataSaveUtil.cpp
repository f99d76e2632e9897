#include "persistence/DataSaveUtil.h"

#include "engine/platform/DataPaths.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "framework/Wiring.h"
#include "persistence/DataManager.h"

namespace DataSaveUtil {
namespace {
std::function<bool()> guideCheck;
const bool wired = Wiring::DeclareSlot("DataSaveUtil.guideCheck", guideCheck);
}  // namespace

std::filesystem::path DataPath() {
    return engine::DataPaths::Data() / "Data.json";
}

bool HaveData() {
    std::error_code code;
    return std::filesystem::exists(DataPath(), code);
}

void SaveLocalGameData() {
    if (!HasGuide()) return;
    // The data manager listens for the save message from the moment it exists.
    DataManager::Instance();
    MessageManager::Inst()->DispatchMsg(EventMsgID::EVENT_GAME_REFREUSER);
}

bool HasGuide() {
    // The guide is finished exactly when the client record says so; the guide may give its own test.
    return guideCheck ? guideCheck() : Global::userData.cUserData.gMainTaskProgress == 1;
}
void SetGuideCheck(std::function<bool()> check) {
    guideCheck = std::move(check);
}

}  // namespace DataSaveUtil
