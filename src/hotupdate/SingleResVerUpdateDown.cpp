/*
 * Downloads the listed files one at a time in a coroutine, adding up the bytes of those that
 * arrived. A file that fails is noted and passed over, so the rest are still fetched, and the
 * final callback depends on whether any name was noted.
 */
#include "hotupdate/SingleResVerUpdateDown.h"

#include "engine/core/TextNumber.h"
#include "engine/task/Waits.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "hotupdate/HotUtil.h"
#include "hotupdate/VerFileLoad.h"
#include "server/FileDownLoad.h"

namespace {

std::int64_t Length(const VerConfig& entry) {
    const auto value = engine::ParseNumber<std::int64_t>(entry.length);
    if (!value) throw std::invalid_argument("the length of " + entry.name + " is not a decimal number");
    return *value;
}

}  // namespace

SingleResVerUpdateDown::SingleResVerUpdateDown(std::shared_ptr<FileDownLoad> fileDownLoad, Success success,
                                               Update update, Failure failure)
    : fileDownLoad(std::move(fileDownLoad)),
      SuccessCallBack(std::move(success)),
      UpdateCallBack(std::move(update)),
      FailCallBack(std::move(failure)) {}

// The list is taken by value so that the coroutine owns it across its waits; a reference could
// outlive the caller's list.
engine::Task<> SingleResVerUpdateDown::DownFiles(std::vector<VerConfig> list) {
    updateSize = 0;
    updateAllSize = 0;
    // Adding up the lengths first also means that a malformed one throws before the first download
    // starts. Lengths "100" and "250" give a total of 350, reported as 0, 100 and 350; if the
    // second file fails, the last report stays at 100 of 350.
    for (const VerConfig& entry : list) updateAllSize += Length(entry);
    if (UpdateCallBack) UpdateCallBack(0, updateAllSize);
    std::vector<std::string> failed;
    for (const VerConfig& entry : list) {
        const auto target = HotUtil::InsideFolder(HotUpdateSetting::localDir(), entry.name);
        if (!target) {
            Log::E("a listed file leads outside its folder: " + entry.name);
            failed.push_back(entry.name);
            continue;
        }
        bool arrived = false;
        // The flag is captured by reference, so the wait below must last until the routine has
        // ended.
        auto onSuccess = [&arrived](const engine::WebRequest&) { arrived = true; };
        const std::string url = Global::hotUpdateSetting->setting.remoteUri + entry.name;
        const auto routine = fileDownLoad->DownAsyn(url, *target, onSuccess);
        if (routine) {
            auto ended = [routine] { return !routine->Running(); };
            co_await engine::Until(ended);
        }
        // The end of the routine does not tell success from failure; only the success callback
        // sets this flag.
        if (!arrived) {
            failed.push_back(entry.name);
            continue;
        }
        updateSize += Length(entry);
        if (updateSize > updateAllSize) Log::E("_updateSize > _updateAllSize");
        if (UpdateCallBack) UpdateCallBack(updateSize, updateAllSize);
        // The version is recorded after the file has arrived, so an interrupted run does not mark
        // an unfetched file as current.
        VerFileLoad::SetLocalVer(entry);
    }
    if (UpdateCallBack) UpdateCallBack(updateSize, updateAllSize);
    if (failed.empty()) {
        if (SuccessCallBack) SuccessCallBack();
    } else {
        Log::E(fmt::format("{} of {} files did not arrive", failed.size(), list.size()));
        if (FailCallBack) FailCallBack(failed);
    }
}
