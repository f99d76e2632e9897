#include "server/FileDownLoad.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/task/Waits.h"
#include "framework/Log.h"

FileDownLoad::FileDownLoad(engine::Owner host) : host(std::move(host)) {}

std::optional<engine::TaskHandle> FileDownLoad::DownAsyn(const std::string& url,
                                                         const std::filesystem::path& savePath,
                                                         Success successCallback, Progress progress,
                                                         std::int64_t fileSize) {
    auto onSuccess = [callback = std::move(successCallback)](const engine::WebRequest& request) {
        if (callback) callback(request);
    };
    return Start(url, savePath, std::move(progress), fileSize, std::move(onSuccess), true);
}

std::optional<engine::TaskHandle> FileDownLoad::DownAsynData(const std::string& url,
                                                             const std::filesystem::path& savePath,
                                                             SuccessData successCallback, std::any data,
                                                             Progress progress, std::int64_t fileSize) {
    auto onSuccess = [callback = std::move(successCallback),
                      data = std::move(data)](const engine::WebRequest&) {
        if (callback) callback(data);
    };
    return Start(url, savePath, std::move(progress), fileSize, std::move(onSuccess), false);
}

std::optional<engine::TaskHandle> FileDownLoad::Start(
    const std::string& url, const std::filesystem::path& savePath, Progress progress, std::int64_t fileSize,
    std::function<void(const engine::WebRequest&)> onSuccess, bool lingerAFrame) {
    if (routines.contains(url) || downReqMap.contains(url)) return std::nullopt;
    engine::WebRequest request = engine::WebRequest::Get(url).SaveTo(savePath);
    request.Send(host);
    downReqMap[url] = request;
    // The routine runs up to its first wait inside Forget, so it is registered before it can end.
    routines[url] = engine::TaskHandle();
    engine::TaskHandle handle = engine::Forget(
        Run(url, request, std::move(progress), fileSize, std::move(onSuccess), lingerAFrame), host);
    if (auto found = routines.find(url); found != routines.end()) found->second = handle;
    return handle;
}

engine::Task<> FileDownLoad::Run(std::string url, engine::WebRequest request, Progress progress,
                                 std::int64_t fileSize,
                                 std::function<void(const engine::WebRequest&)> onSuccess,
                                 bool lingerAFrame) {
    while (!request.IsDone()) {
        co_await engine::EndOfFrame();
        if (progress) {
            const float fraction = request.DownloadProgress();
            progress(fileSize != 0 ? fraction * static_cast<float>(fileSize) : fraction);
        }
        co_await engine::NextFrame();
    }
    if (!request.Succeeded()) {
        // The request has already removed its temporary file; freeing the address lets a later
        // attempt start afresh.
        Log::E(fmt::format("下载失败 {} : {}", url, request.Error()));
        Dispose(url);
        co_return;
    }
    if (!lingerAFrame) {
        Dispose(url);
        onSuccess(request);
        co_return;
    }
    onSuccess(request);
    // The callback may have destroyed this object: then the routine was stopped and never comes back.
    co_await engine::EndOfFrame();
    Dispose(url);
}

void FileDownLoad::Dispose(const std::string& url) {
    if (auto routine = routines.find(url); routine != routines.end()) {
        routine->second.Stop();
        routines.erase(routine);
    }
    if (auto request = downReqMap.find(url); request != downReqMap.end()) {
        engine::WebRequest running = request->second;
        downReqMap.erase(request);
        if (!running.IsDone()) running.Abort();
    }
}

void FileDownLoad::DisposeAll() {
    for (auto& [url, routine] : routines) routine.Stop();
    routines.clear();
    for (auto& [url, request] : downReqMap)
        if (!request.IsDone()) request.Abort();
    downReqMap.clear();
}

std::string FileDownLoad::GetLength(std::int64_t bytes) {
    constexpr double kilo = 1024.0;
    const double size = static_cast<double>(bytes);
    if (bytes < 1024) return fmt::format("{:.2f}B", size);
    if (size <= kilo * kilo) return fmt::format("{:.2f}KB", size / kilo);
    if (size <= kilo * kilo * kilo) return fmt::format("{:.2f}M", size / (kilo * kilo));
    return fmt::format("{:.2f}GB", size / (kilo * kilo * kilo));
}
