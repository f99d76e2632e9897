#include "hotupdate/ResUpdateZipCheck.h"

#include <filesystem>

#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "framework/DebugExtend.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "hotupdate/ILBehaviourBridge.h"
#include "hotupdate/VerFileLoad.h"
#include "server/FileDownLoad.h"

ResUpdateZipCheck::ResUpdateZipCheck()
    : fileDownLoad(std::make_shared<FileDownLoad>(ILBehaviourBridge::Inst()->AsOwner())) {}

ResUpdateZipCheck::~ResUpdateZipCheck() = default;

void ResUpdateZipCheck::Check(const std::string&, ResVerZipUpdateDown::Success success,
                              ResVerZipUpdateDown::Update update, ResVerZipUpdateDown::Failure failure) {
    SuccessCallBack = std::move(success);
    UpdateCallBack = std::move(update);
    FailCallBack = std::move(failure);
    const std::string local = HotUpdateSetting::localSettingDir() + settingFile;
    std::error_code code;
    if (!std::filesystem::exists(local, code)) VerFileLoad::WriteSetting(local, ResUpdateZip{});
    Update(Global::hotUpdateSetting->setting.remoteUri + settingFile,
           HotUpdateSetting::netResDir() + settingFile);
}

namespace {

/// Waits for a download's routine and reports it when it ended without its file: the download only
/// logs a failure, and the boot must not go on showing its last progress as if all were well.
engine::Task<> ReportUnarrived(engine::TaskHandle routine, std::shared_ptr<bool> arrived,
                               ResVerZipUpdateDown::Failure failure, std::string reason) {
    auto ended = [routine] { return !routine.Running(); };
    co_await engine::Until(ended);
    if (*arrived) co_return;
    Log::E(reason);
    if (failure) failure(reason);
}

}  // namespace

void ResUpdateZipCheck::Update(const std::string& url, const std::string& savePath) {
    Log::CI("2762BD", "【更新资源版本信息...." + url + "】");
    auto arrived = std::make_shared<bool>(false);
    auto onSuccess = [this, arrived](const engine::WebRequest&) {
        *arrived = true;
        SuccessFun();
    };
    auto onProgress = [](float) {};
    const auto routine = fileDownLoad->DownAsyn(url, savePath, onSuccess, onProgress);
    if (!routine) {
        Log::W("the setting of " + url + " is already downloading");
        return;
    }
    engine::Forget(ReportUnarrived(*routine, arrived, FailCallBack, settingDownloadFailure),
                   ILBehaviourBridge::Inst()->AsOwner());
}

void ResUpdateZipCheck::SuccessFun() {
    const bool local = VerFileLoad::LoadLocalSettingVer(settingFile);
    const bool net = VerFileLoad::LoadNetSettingVer(settingFile, false);
    if (!local || !net) {
        if (FailCallBack) FailCallBack("版本文件无法读取");
        return;
    }
    resVerZipUpdateCheck =
        std::make_unique<ResVerZipUpdateDown>(fileDownLoad, SuccessCallBack, UpdateCallBack, FailCallBack);
    const HotUpdateSetting& setting = *Global::hotUpdateSetting;
    DebugExtend::LogI(setting.resLocalUpdateZipConfig.version, "Local::: ");
    DebugExtend::LogI(setting.resNetUpdateZipConfig.version, "Net::: ");
    if (setting.resLocalUpdateZipConfig.version == setting.resNetUpdateZipConfig.version) {
        resVerZipUpdateCheck->LoadGame(false);
        return;
    }
    Log::I("UpdateFiles ...................");
    DownFile(setting.resNetUpdateZipConfig);
}

void ResUpdateZipCheck::DownFile(const ResUpdateZip& list) {
    if (!resVerZipUpdateCheck)
        resVerZipUpdateCheck = std::make_unique<ResVerZipUpdateDown>(fileDownLoad, SuccessCallBack,
                                                                     UpdateCallBack, FailCallBack);
    engine::Forget(resVerZipUpdateCheck->DownFiles(list), ILBehaviourBridge::Inst()->AsOwner());
}

void ResUpdateZipCheck::UpdateFiles(const ResUpdateZip& list) {
    DownFile(list);
}

void ResUpdateZipCheck::DisUpdateListener(const ResUpdateZip& record) {
    if (m_updateFilesCallBack) m_updateFilesCallBack(record);
}

bool ResUpdateZipCheck::RecordUpdatedVersion() {
    std::error_code code;
    const std::string local = HotUpdateSetting::localSettingDir() + settingFile;
    const std::string temporary = local + ".part";
    std::filesystem::create_directories(HotUpdateSetting::localSettingDir(), code);
    std::filesystem::copy_file(HotUpdateSetting::netResDir() + settingFile, temporary,
                               std::filesystem::copy_options::overwrite_existing, code);
    if (!code) std::filesystem::rename(temporary, local, code);
    if (code) Log::E("cannot record the updated version: " + code.message());
    return !code;
}
