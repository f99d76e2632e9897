#include "persistence/DataSaveUtil.h"

#include "engine/platform/DataPaths.h"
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
    return guideCheck && guideCheck();
}
void SetGuideCheck(std::function<bool()> check) {
    guideCheck = std::move(check);
}
void SetSaveMessage(std::function<void()> send) {
    saveMessage = std::move(send);
}

}  // namespace DataSaveUtil
