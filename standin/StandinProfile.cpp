/*
 * Loads a base JSON object and, when an overlay path is given, merges a second one into it; the
 * first file that fails ends the load with its message in the caller's error text.
 */
#include "standin/StandinProfile.h"

#include <fstream>
#include <sstream>

namespace standin {
namespace {

std::optional<nlohmann::json> ReadObject(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Bad syntax gives a discarded value instead of an exception, and comments in the file are
    // allowed.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false, true);
    if (json.is_discarded() || !json.is_object()) {
        error = file.string() + " is not a JSON object";
        return std::nullopt;
    }
    return json;
}

}  // namespace

std::optional<nlohmann::json> LoadProfile(const std::filesystem::path& base,
                                          const std::filesystem::path& overlay, std::string& error) {
    auto profile = ReadObject(base, error);
    if (!profile) return std::nullopt;
    if (!overlay.empty()) {
        auto patch = ReadObject(overlay, error);
        if (!patch) return std::nullopt;
        // Changes the base in place: {"a":{"b":2}} over {"a":{"b":1,"c":3}} leaves c at 3.
        profile->merge_patch(*patch);
    }
    return profile;
}

}  // namespace standin
