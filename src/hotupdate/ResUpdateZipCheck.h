#pragma once
// The whole-package check: fetches the server's "hotSetting.txt", compares its version with the
// local one and, when they differ, downloads the server's package. It ends by calling back
// SuccessCallBack(false) when the versions are equal, or SuccessCallBack(true) once the package is
// on disk. A failed download of the setting or the package, or an unreadable setting, ends the check
// there: it is logged and told to the failure callback, and no success callback follows.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hotupdate/ResVerZipUpdateDown.h"

class FileDownLoad;

class ResUpdateZipCheck {
public:
    static constexpr const char* settingFile = "/hotSetting.txt";
    static constexpr const char* settingDownloadFailure = "版本文件下载失败";

    ResUpdateZipCheck();
    ~ResUpdateZipCheck();

    /// Starts the check against the address in Global::hotUpdateSetting (`path` is kept for the
    /// callers that pass it). `failure` hears why a check stopped, when given.
    void Check(const std::string& path, ResVerZipUpdateDown::Success SuccessCallBack,
               ResVerZipUpdateDown::Update UpdateCallBack, ResVerZipUpdateDown::Failure failure = {});
    /// Downloads `url` to `savePath`; success goes on with the comparison.
    void Update(const std::string& url, const std::string& savePath);
    /// After the downloaded package has been unpacked: the local setting becomes the server's.
    static bool RecordUpdatedVersion();
    /// Downloads the package this record names, as a routine on the bridge.
    void DownFile(const ResUpdateZip& list);
    /// Forwards to DownFile.
    void UpdateFiles(const ResUpdateZip& list);
    /// Hands the record to m_updateFilesCallBack when one is set.
    void DisUpdateListener(const ResUpdateZip& record);

    using RecordCallBack = std::function<void(const ResUpdateZip& record)>;
    std::string verConfig;  // nothing sets or reads it
    std::vector<std::string> verResList;
    bool FirstLoad = false;
    RecordCallBack m_updateFilesCallBack;  // nothing in the boot sets these two
    RecordCallBack m_updateTipsCallBack;

private:
    void SuccessFun();

    std::shared_ptr<FileDownLoad> fileDownLoad;
    ResVerZipUpdateDown::Success SuccessCallBack;
    ResVerZipUpdateDown::Update UpdateCallBack;
    ResVerZipUpdateDown::Failure FailCallBack;
    std::unique_ptr<ResVerZipUpdateDown> resVerZipUpdateCheck;
};
