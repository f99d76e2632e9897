#include "hotupdate/ResVerZipUpdateDown.h"

#include "engine/core/TextNumber.h"
#include "engine/task/Waits.h"
#include "framework/DebugExtend.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "hotupdate/HotUtil.h"
#include "server/FileDownLoad.h"

ResVerZipUpdateDown::ResVerZipUpdateDown(std::shared_ptr<FileDownLoad> fileDownLoad, Success success,
                                         Update update, Failure failure)
    : fileDownLoad(std::move(fileDownLoad)),
      SuccessCallBack(std::move(success)),
      UpdateCallBack(std::move(update)),
      FailCallBack(std::move(failure)) {}

void ResVerZipUpdateDown::AddDownListener(Success success, Update update) {
    SuccessCallBack = std::move(success);
    UpdateCallBack = std::move(update);
}

void ResVerZipUpdateDown::Fail(const std::string& reason) {
    Log::E(reason);
    if (FailCallBack) FailCallBack(reason);
}

engine::Task<> ResVerZipUpdateDown::DownFiles(ResUpdateZip resUpdateZip) {
    m_resUpdateZip = resUpdateZip;
    updateSize = 0;
    const auto size = engine::ParseNumber<std::int64_t>(resUpdateZip.size);
    if (!size) {
        Fail("the update package's size is not a decimal number: " + resUpdateZip.size);
        co_return;
    }
    const auto target =
        HotUtil::InsideFolder(HotUpdateSetting::localSettingDir(), resUpdateZip.name + ".zip");
    if (!target || resUpdateZip.name.find('/') != std::string::npos ||
        resUpdateZip.name.find('\\') != std::string::npos) {
        Fail("the update package's name leads outside its folder: " + resUpdateZip.name);
        co_return;
    }
    updateAllSize = *size;
    if (UpdateCallBack) UpdateCallBack(0, updateAllSize);
    // The remote address ends with "/", so two slashes stand before the name; the server takes it.
    const std::string url = Global::hotUpdateSetting->setting.remoteUri + "/" + resUpdateZip.name + ".zip";
    DebugExtend::LogI(url, "url::::  ");
    auto arrived = std::make_shared<bool>(false);
    auto onSuccess = [this, arrived](const std::any&) {
        *arrived = true;
        SuccessFileFun();
    };
    auto onProgress = [this](float p) { ProgressFileFun(p); };
    const auto routine = fileDownLoad->DownAsynData(url, *target, onSuccess, resUpdateZip, onProgress);
    if (!routine) co_return;
    auto running = [routine] { return !routine->Running(); };
    co_await engine::Until(running);
    // The download logs its own failure and calls nothing back; the boot hears of it here.
    if (!*arrived) Fail(packageDownloadFailure);
}

void ResVerZipUpdateDown::ProgressFileFun(float p) {
    DebugExtend::LogE(std::to_string(p), "下载进度：");
    if (UpdateCallBack)
        UpdateCallBack(static_cast<std::int64_t>(static_cast<double>(updateAllSize) * p), updateAllSize);
}

void ResVerZipUpdateDown::SuccessFileFun() {
    if (UpdateCallBack) UpdateCallBack(updateAllSize, updateAllSize);
    LoadGame(true);
}

void ResVerZipUpdateDown::LoadGame(bool isUpdate) {
    Log::CI("2762BD", isUpdate ? "LoadGame: true" : "LoadGame: false");
    if (SuccessCallBack) SuccessCallBack(isUpdate);
}
