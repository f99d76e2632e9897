#pragma once
// GetRequest<T>: an outside GET whose JSON answer is mapped to a record before the callback. Kept apart
// from OutsideRequest.h because it brings in the JSON mapper; include it only where a record is asked for.

#include <functional>
#include <string>
#include <utility>

#include "engine/task/Task.h"
#include "framework/Log.h"
#include "model/Json.h"
#include "server/OutsideRequest.h"

namespace OutsideRequest {

/// GETs `url` and calls back with the answer as a T; an answer that is not a T is logged and dropped.
template <class T>
engine::Task<> GetRequest(std::string url, std::function<void(T record)> callback) {
    auto onText = [url, callback = std::move(callback)](const std::string& text) {
        std::optional<T> record = JsonReaderUtil::JsonToData<T>(text);
        if (!record) {
            Log::E(fmt::format("answer of {} is not the expected record: {}", url, text));
            return;
        }
        if (callback) callback(std::move(*record));
    };
    co_await GetText(url, std::move(onText));
}

}  // namespace OutsideRequest
