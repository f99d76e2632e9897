#include <nlohmann/json.hpp>

#include "hotupdate/Bundle.h"

const std::vector<std::string>& BundleManifest::GetAllDependencies(std::string_view bundle) const {
    static const std::vector<std::string> none;
    const auto found = dependencies.find(bundle);
    return found == dependencies.end() ? none : found->second;
}

std::optional<BundleManifest> BundleManifest::Parse(std::string_view json) {
    const auto tree = nlohmann::json::parse(json, nullptr, false);
    if (!tree.is_object()) return std::nullopt;
    BundleManifest manifest;
    for (const auto& [name, list] : tree.items()) {
        if (!list.is_array()) continue;
        auto& deps = manifest.dependencies[name];
        for (const auto& dep : list)
            if (dep.is_string()) deps.push_back(dep.get<std::string>());
    }
    return manifest;
}
