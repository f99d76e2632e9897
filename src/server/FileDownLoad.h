#pragma once
// Downloads of whole files to disk: the new application package, the hot-update packages and their
// version files. One download per address at a time; each runs as a routine that belongs to the host
// given at construction and reports its progress once a frame. The answer goes to a temporary file
// beside the target and is renamed into place only when complete, so a failed download leaves no
// partial file; after a failure the address is free again and can be tried at once.

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/WebRequest.h"
#include "engine/task/Task.h"

class FileDownLoad {
public:
    using Success = std::function<void(const engine::WebRequest& request)>;
    using SuccessData = std::function<void(const std::any& data)>;
    /// The fraction 0 to 1 received, times the file size when one is given.
    using Progress = std::function<void(float progress)>;

    /// The routines never outlive `host`.
    explicit FileDownLoad(engine::Owner host = {});
    FileDownLoad(const FileDownLoad&) = delete;
    FileDownLoad& operator=(const FileDownLoad&) = delete;
    ~FileDownLoad() { DisposeAll(); }

    /// Starts downloading `url` into `savePath`; none, starting nothing, while this address is still
    /// downloading. `fileSize` (bytes, 0 for unknown) scales the progress reports.
    std::optional<engine::TaskHandle> DownAsyn(const std::string& url, const std::filesystem::path& savePath,
                                               Success successCallback, Progress progress = {},
                                               std::int64_t fileSize = 0);
    /// The same, but the success callback receives `data`, and the entry is dropped at once.
    std::optional<engine::TaskHandle> DownAsynData(const std::string& url,
                                                   const std::filesystem::path& savePath,
                                                   SuccessData successCallback, std::any data,
                                                   Progress progress = {}, std::int64_t fileSize = 0);
    /// Stops the address's routine and aborts its request, then forgets both.
    void Dispose(const std::string& url);
    void DisposeAll();
    /// Whether a download of this address is registered.
    bool IsDownloading(const std::string& url) const { return routines.contains(url); }

    /// A byte count for display, with two decimals: "1023.00B", "1.50KB", "1.00M", "2.00GB".
    static std::string GetLength(std::int64_t bytes);

private:
    engine::Task<> Run(std::string url, engine::WebRequest request, Progress progress, std::int64_t fileSize,
                       std::function<void(const engine::WebRequest&)> onSuccess, bool lingerAFrame);
    std::optional<engine::TaskHandle> Start(const std::string& url, const std::filesystem::path& savePath,
                                            Progress progress, std::int64_t fileSize,
                                            std::function<void(const engine::WebRequest&)> onSuccess,
                                            bool lingerAFrame);

    engine::Owner host;
    std::map<std::string, engine::WebRequest> downReqMap;
    std::map<std::string, engine::TaskHandle> routines;
};
