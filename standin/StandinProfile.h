#pragma once
// The stand-in server's amounts, tiers, rates and switches: `config/standin.json`, with a profile file
// laid over it as a JSON merge patch (objects merge member by member, any other value replaces, null
// removes). Tests and scenarios use a profile to switch a feature off or to change an amount.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace standin {

/// The base file with the overlay laid over it; none with `error` set when either cannot be read or
/// is not a JSON object.
std::optional<nlohmann::json> LoadProfile(const std::filesystem::path& base,
                                          const std::filesystem::path& overlay, std::string& error);

}  // namespace standin
