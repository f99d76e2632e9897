#include "hotupdate/HotUpdateSetting.h"

#include "engine/platform/DataPaths.h"
#include "hotupdate/HotUtil.h"

std::string HotUpdateSetting::localDir() {
    return engine::DataPaths::Data().string() + HotUtil::GetPlatformFolder();
}

std::string HotUpdateSetting::netResDir() {
    return localDir() + "/net";
}

std::string HotUpdateSetting::dllLocalResDir() {
    return localDir() + "/quill";
}

std::string HotUpdateSetting::localSettingDir() {
    return localDir() + "/s";
}
