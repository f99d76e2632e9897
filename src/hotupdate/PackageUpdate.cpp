#include "hotupdate/PackageUpdate.h"

#include <memory>
#include <vector>

#include "engine/platform/DataPaths.h"
#include "engine/platform/WebRequest.h"
#include "engine/task/Waits.h"
#include "framework/DebugExtend.h"
#include "framework/Log.h"
#include "hotupdate/ZipHelper.h"

namespace PackageUpdate {

engine::Task<bool> Start(Complete onComplete, Progress onProgress, std::string name, Failure onFailure) {
    Log::CI("2762BD", "「PackageUpdate」内嵌资源解压检查...");
    auto run = Run(std::move(onComplete), std::move(onProgress), std::move(name), std::move(onFailure));
    co_return co_await run;
}

engine::Task<bool> Run(Complete onComplete, Progress onProgress, std::string path, Failure onFailure) {
    DebugExtend::LogE(path, "PackageUpdate");
    engine::WebRequest request = engine::WebRequest::Get(path);
    request.Send();
    while (!request.IsDone()) {
        if (onProgress) onProgress(0, 0);
        co_await engine::EndOfFrame();
    }
    std::string failure;
    if (!request.Succeeded()) {
        Log::E(path + "不存在");
        Log::E(request.Error());
        failure = path + "不存在";
    } else {
        const auto bytes = request.Bytes();
        const auto size = static_cast<std::int64_t>(bytes.size());
        auto zip = std::make_unique<ZipHelper>();
        // Packages bring hot resources only; nothing of theirs may land beside the save or the
        // preferences in the data folder.
        zip->OnlyUnder(packageFolder);
        zip->UnZip(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                   engine::DataPaths::Data().string() + "/");
        while (!zip->isDone) {
            if (onProgress) onProgress(zip->progress, size);
            co_await engine::EndOfFrame();
        }
        zip->Wait();
        if (!zip->error.empty()) {
            Log::E(path + " 解压失败：" + zip->error);
            failure = zip->error;
        } else {
            for (const std::string& skipped : zip->skippedNames)
                Log::W(fmt::format("{}: entry \"{}\" skipped: it is a link or lies outside {}", path, skipped,
                                   packageFolder));
        }
    }
    if (failure.empty()) {
        if (onComplete) onComplete();
        co_return true;
    }
    if (onFailure) onFailure(failure);
    co_return false;
}

}  // namespace PackageUpdate
