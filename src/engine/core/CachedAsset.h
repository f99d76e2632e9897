#pragma once
// Loading of a data asset (a skeleton, an animator) once per resource path: read, parsed, kept; a file
// that is missing or malformed is logged with its name and place and gives nothing.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace engine {

/// `parse(text, file)` gives something with `data` (a shared_ptr, null on failure) and `error`.
template <class Data, class Parse>
std::shared_ptr<const Data> LoadCachedAsset(
    std::map<std::string, std::shared_ptr<const Data>, std::less<>>& cache, std::string_view path,
    std::string_view ending, Parse parse) {
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    const std::string file = fmt::format("assets/{}{}", path, ending);
    const auto text = Assets::ReadText(file);
    if (!text) {
        LogError("{}: cannot be read", file);
        return nullptr;
    }
    auto parsed = parse(*text, file);
    if (!parsed.data) {
        LogError("{}", parsed.error);
        return nullptr;
    }
    cache.emplace(std::string(path), parsed.data);
    return parsed.data;
}

}  // namespace engine
