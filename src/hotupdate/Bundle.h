#pragma once
// A loaded resource bundle: a zip whose entries are the assets, each named by the asset's name and
// its kind: "MainView.node.json" for a node template, "Level.txt" or "Level.json" for a text,
// "Photo.png" for a texture, "Chime.wav" for a sound clip, "Gift.atlas.json" with the page pictures
// it names for the atlas "Sprite/Gift", and "Badge.sprite.json" ({"atlas": "Sprite/Gift"}) for the
// sprite "Sprite/Gift/Badge", whose bundle depends on its atlas's. The manifest bundle holds one
// entry, "manifest.json": each bundle's name with the names it depends on.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Bundle {
    static constexpr const char* manifestEntry = "manifest.json";

    std::string name;
    std::map<std::string, std::string, std::less<>> entries;  // entry name -> bytes
    std::vector<std::string> atlases;  // sprite groups made from this bundle, until it is unloaded

    /// The bytes of the entry, or none.
    const std::string* Entry(std::string_view entry) const {
        const auto found = entries.find(entry);
        return found == entries.end() ? nullptr : &found->second;
    }
    /// Reads a bundle file whole; none (with an error line) when it is missing or damaged.
    static std::shared_ptr<Bundle> Load(const std::filesystem::path& file, std::string name);
};

/// The manifest: the dependencies of every bundle, all of them (transitively).
struct BundleManifest {
    std::map<std::string, std::vector<std::string>, std::less<>> dependencies;
    /// The listed dependencies of a bundle; empty when it has none or is unknown.
    const std::vector<std::string>& GetAllDependencies(std::string_view bundle) const;
    static std::optional<BundleManifest> Parse(std::string_view json);
};
