/*
 * Decides which files of the server's list have to be fetched and starts their download. Check
 * stores the callbacks and downloads the list; when that arrives, SuccessFun compares it with the
 * local list and the files on disk. The result goes to the tips callback, which is expected to
 * call DisUpdateListener later, or straight on when there is none. Both ways end in UpdateFiles,
 * which hands the work to a SingleResVerUpdateDown sharing the same file downloader.
 */
#include "hotupdate/SingleResUpdateCheck.h"

#include <filesystem>

#include "framework/DebugExtend.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "hotupdate/ILBehaviourBridge.h"
#include "hotupdate/VerFileLoad.h"
#include "server/FileDownLoad.h"

SingleResUpdateCheck::SingleResUpdateCheck()
    : fileDownLoad(std::make_shared<FileDownLoad>(ILBehaviourBridge::Inst()->AsOwner())) {}

SingleResUpdateCheck::~SingleResUpdateCheck() = default;

void SingleResUpdateCheck::Check(const std::string&, SingleResVerUpdateDown::Success success,
                                 SingleResVerUpdateDown::Update update, Tips updateTips,
                                 SingleResVerUpdateDown::Failure failure) {
    SuccessCallBack = std::move(success);
    UpdateCallBack = std::move(update);
    FailCallBack = std::move(failure);
    // A first load is a device without a local list yet: every listed file is fetched. The server's
    // list always goes to the downloaded copy; the local list grows only as each file arrives, so a
    // run that is cut short leaves the files it never fetched unrecorded.
    std::error_code code;
    FirstLoad = !std::filesystem::exists(HotUpdateSetting::localDir() + verConfig, code);
    AddUpdateListener(std::move(updateTips));
    // The lambda holds a bare this, so this object has to live until the list's download has
    // ended.
    auto onSuccess = [this](const engine::WebRequest&) { SuccessFun(); };
    fileDownLoad->DownAsyn(Global::hotUpdateSetting->setting.remoteUri + verConfig,
                           HotUpdateSetting::netResDir() + verConfig, onSuccess);
}

void SingleResUpdateCheck::AddUpdateListener(Tips updateTips) {
    m_updateTipsCallBack = std::move(updateTips);
    m_updateFilesCallBack = [this](const std::vector<VerConfig>& list) { UpdateFiles(list); };
}

void SingleResUpdateCheck::SuccessFun() {
    if (!FirstLoad) VerFileLoad::LoadLocalVer(verConfig);
    // Check saved the server's list under netResDir on a first load too, so firstLoad is passed as
    // false here to read it from there.
    if (!VerFileLoad::LoadLocalNetVer(verConfig, false)) {
        if (FailCallBack) FailCallBack({verConfig});
        return;
    }
    const HotUpdateSetting& setting = *Global::hotUpdateSetting;
    if (FirstLoad) Global::hotUpdateSetting->verLocalConfig.verLocalConfigs.clear();
    std::vector<VerConfig> list;
    for (const VerConfig& entry : setting.verNetConfigs) {
        if (!FirstLoad) {
            const auto local = VerFileLoad::GetLocalVer(entry.name);
            std::error_code code;
            const std::filesystem::path file = HotUpdateSetting::localDir() + entry.name;
            // The length is compared as text with the real size on disk: a listed "2048" matches a
            // file of 2048 bytes, while one cut off at 2047 is fetched again although its version
            // agrees.
            if (local && local->ver == entry.ver && std::filesystem::is_regular_file(file, code) &&
                std::to_string(std::filesystem::file_size(file, code)) == entry.length)
                continue;
        }
        DebugExtend::LogI(entry.name, "Need UpdateRes::: ");
        list.push_back(entry);
    }
    if (list.empty()) {
        // An empty list still goes through the downloader, which reports 0 of 0 and then success,
        // so the caller gets its callback without being shown tips.
        UpdateFiles(list);
    } else if (m_updateTipsCallBack) {
        m_updateTipsCallBack(list);
    } else {
        DisUpdateListener(list);
    }
}

void SingleResUpdateCheck::DisUpdateListener(const std::vector<VerConfig>& list) {
    if (m_updateFilesCallBack) m_updateFilesCallBack(list);
}

void SingleResUpdateCheck::UpdateFiles(const std::vector<VerConfig>& list) {
    // The downloader is a member because its coroutine goes on using it after this method has
    // returned.
    downloader =
        std::make_unique<SingleResVerUpdateDown>(fileDownLoad, SuccessCallBack, UpdateCallBack, FailCallBack);
    engine::Forget(downloader->DownFiles(list), ILBehaviourBridge::Inst()->AsOwner());
}
