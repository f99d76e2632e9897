#pragma once
// The bake step of the hot update: the publisher's key pair, the signed and enciphered hot-fix
// assembly, the resource bundles (a zip each, named after the lower-case resource path) with their
// manifest, the built-in package, the version files, and what the update server holds.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace HotBaker {

/// Writes the public half of the Ed25519 key `privateKey`, Base64, as {"publicKey": ...} into
/// `settings`. Only with `makeWhenMissing` (the development pair in the build folder) is a missing
/// key made first; a key of one's own is only ever read. Throws std::runtime_error.
void Keys(const std::filesystem::path& privateKey, const std::filesystem::path& settings,
          bool makeWhenMissing);
/// "HQS1" + Ed25519 signature + the assembly enciphered with the file cipher under `dataKey`.
std::string SignAssembly(const std::string& assembly, const std::filesystem::path& privateKey,
                         const std::string& dataKey);
/// "UI/BASE_UI/MainView" -> "resources/ui/base_ui/mainview.qzbrx".
std::string BundleName(const std::string& resourcePath);

struct Asset {
    std::string resource;  // "UI/BASE_UI/MainView"
    std::string entry;     // "MainView.node.json"
    std::string bytes;
};
/// The templates and texts under `folder`, except those below any of `skip`.
std::vector<Asset> Collect(const std::filesystem::path& folder, const std::vector<std::string>& skip = {});
/// One bundle's zip bytes.
std::string BundleBytes(const Asset& asset);

/// A bundle of baked art or sound: its entries and the resource paths it depends on.
struct BakedBundle {
    std::string resource;  // "Sprite/HotGift", "Sprite/HotGift/Badge", "Audio/HotChime"
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> dependencies;
};
/// The baked atlases and clips under `folder`: `Sprite/<Group>.atlas.json` becomes the atlas's
/// bundle with its pages, and each of its sprites a small bundle that names the atlas and depends on
/// it; `<path>.wav` becomes the clip's bundle. Throws std::runtime_error on a malformed atlas.
std::vector<BakedBundle> CollectBaked(const std::filesystem::path& folder);
std::string BundleBytes(const BakedBundle& bundle);
/// The manifest bundle's zip bytes; `dependencies` by bundle name.
std::string ManifestBytes(const std::map<std::string, std::vector<std::string>>& dependencies);

struct Options {
    std::filesystem::path settings, privateKey, assets, updateAssets, updateBaked, updateRecord, quill,
        output;
};
/// Writes everything into `output` (the packaged data folder). Throws std::runtime_error.
void Bake(const Options& options);

}  // namespace HotBaker
