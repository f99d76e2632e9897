#include "persistence/DataSaveUtil.h"

#include "engine/platform/DataPaths.h"
#include "framework/Global.h"
#include "persistence/DataManager.h"

namespace DataSaveUtil {
namespace {
std::function<bool()> guideCheck;
std::function<void()> saveMessage;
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
    if (saveMessage)
        saveMessage();
    else
        DataManager::Instance().SaveUserData();
}

bool HasGuide() {
    // The guide is finished exactly when the client record says so; the guide may give its own test.
    return guideCheck ? guideCheck() : Global::userData.cUserData.gMainTaskProgress == 1;
}
void SetGuideCheck(std::function<bool()> check) {
    guideCheck = std::move(check);
}
void SetSaveMessage(std::function<void()> send) {
    saveMessage = std::move(send);
}

}  // namespace DataSaveUtil
