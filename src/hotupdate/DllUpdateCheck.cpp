#include "hotupdate/DllUpdateCheck.h"

#include <filesystem>

#include "engine/platform/DataPaths.h"
#include "engine/platform/WebRequest.h"
#include "engine/task/Waits.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "hotupdate/HotUpdateSetting.h"
#include "hotupdate/HotUtil.h"

std::string DllUpdateCheck::LoadCache() {
    if (HotUpdateSetting::needUpdate) {
        const std::string cached = HotUpdateSetting::dllLocalResDir() + dllPath;
        std::error_code code;
        if (std::filesystem::is_regular_file(cached, code)) return "file://" + cached;
        // The remote address ends with "/", so two slashes stand before the name.
        return Global::hotUpdateSetting->setting.remoteUri + dllPath;
    }
    return HotUtil::PackagedUrl() + HotUtil::GetPlatformFolder() + dllPath;
}

std::string DllUpdateCheck::Address() {
    return Global::loadLocation == LoadLocation::Streaming ? HotUtil::PackagedUrl() + dllPath : LoadCache();
}

engine::Task<> DllUpdateCheck::LoadHotFixAssembly() {
    const std::string address = Address();
    Log::I("ANDROID 加载的DLL   " + address);
    engine::WebRequest request = engine::WebRequest::Get(address);
    request.Send();
    while (!request.IsDone()) co_await engine::NextFrame();
    if (!request.Succeeded()) {
        Log::E(request.Error());
        dll.clear();
        co_return;
    }
    const auto bytes = request.Bytes();
    dll.assign(bytes.begin(), bytes.end());
}
