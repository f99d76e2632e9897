#pragma once
// Downloads the server's update package into localSettingDir + "/{name}.zip", reporting the bytes
// done against the package's size, and then hands the boot the news that there is a package to
// unpack. It does not record the new version: that waits until the package has been unpacked
// (ResUpdateZipCheck::RecordUpdatedVersion), so a failed or interrupted update is tried again.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/task/Task.h"
#include "hotupdate/HotUpdateSetting.h"

class FileDownLoad;

class ResVerZipUpdateDown {
public:
    static constexpr const char* packageDownloadFailure = "更新包下载失败";

    using Success = std::function<void(bool isUpdate)>;
    using Update = std::function<void(std::int64_t done, std::int64_t total)>;
    using Failure = std::function<void(const std::string& reason)>;

    ResVerZipUpdateDown(std::shared_ptr<FileDownLoad> fileDownLoad, Success success, Update update,
                        Failure failure = {});

    /// Downloads the package the record names. A failed download, a name that would lead outside
    /// the package folder, or a size that is not a decimal number ends the step with a failure that
    /// is logged and told to the failure callback.
    engine::Task<> DownFiles(ResUpdateZip resUpdateZip);
    void AddDownListener(Success success, Update update);
    void LoadGame(bool isUpdate);

    std::string resName;  // nothing reads it
    std::int64_t updateSize = 0;
    std::int64_t updateAllSize = 0;
    int downIndex = 0;  // nothing reads it

private:
    void ProgressFileFun(float p);
    void SuccessFileFun();
    void Fail(const std::string& reason);

    std::shared_ptr<FileDownLoad> fileDownLoad;
    Success SuccessCallBack;
    Update UpdateCallBack;
    Failure FailCallBack;
    ResUpdateZip m_resUpdateZip;
};
