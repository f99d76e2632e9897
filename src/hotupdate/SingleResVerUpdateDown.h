#pragma once
// The per-file scheme's downloader: fetches each listed file from the remote address into the data
// folder's "/Res", one after another, and records each file's version as soon as that file is on
// disk. It reports success only when every file arrived; otherwise it names the ones that did not.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "hotupdate/HotUpdateSetting.h"

class FileDownLoad;

class SingleResVerUpdateDown {
public:
    using Success = std::function<void()>;
    using Update = std::function<void(std::int64_t done, std::int64_t total)>;
    using Failure = std::function<void(const std::vector<std::string>& failed)>;

    SingleResVerUpdateDown(std::shared_ptr<FileDownLoad> fileDownLoad, Success success, Update update,
                           Failure failure);

    engine::Task<> DownFiles(std::vector<VerConfig> list);

    std::int64_t updateSize = 0;
    std::int64_t updateAllSize = 0;

private:
    std::shared_ptr<FileDownLoad> fileDownLoad;
    Success SuccessCallBack;
    Update UpdateCallBack;
    Failure FailCallBack;
};
