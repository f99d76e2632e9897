/*
 * Turns resource folders, baked art and an assembly into the file trees for a built-in package and
 * for an update server. Bake drives the work: it signs the encrypted assembly, collects the
 * resources, zips each into a bundle of its own, and builds manifests and version lists from those
 * bundles. BundleName gives the shared names that tie bundles, manifests and lists together. Keys
 * stands apart and prepares the signing key and the public half that goes into the settings.
 * Failures are thrown, and files written before one stay on disk.
 */
#include "HotBaker.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "ZipWriter.h"
#include "engine/platform/AtomicFile.h"
#include "persistence/Ciphers.h"
#include "persistence/Crypto.h"
#include "persistence/GlobalGameData.h"

namespace HotBaker {
namespace {

namespace fs = std::filesystem;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// Taking unsigned char keeps bytes above 0x7F within the range that tolower accepts.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Read(const fs::path& file) {
    std::string text, error;
    if (!engine::ReadWholeFile(file, text, &error)) throw std::runtime_error(file.string() + ": " + error);
    return text;
}

void Write(const fs::path& file, const std::string& bytes) {
    std::string error;
    fs::create_directories(file.parent_path());
    if (!engine::WriteFileAtomically(file, bytes, &error, 0644))
        throw std::runtime_error(file.string() + ": " + error);
}

// The file is closed before the key is checked, so both outcomes release it. The returned pointer
// owns the key.
Key ReadKey(const fs::path& file) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) throw std::runtime_error("cannot read the private key " + file.string());
    Key key(PEM_read_PrivateKey(in, nullptr, nullptr, nullptr), &EVP_PKEY_free);
    std::fclose(in);
    if (!key) throw std::runtime_error("not a private key: " + file.string());
    return key;
}

// The archive goes through a temporary file, which must be closed before it is read back. Its name
// carries the process id, so separate processes do not collide, but calls within one process share
// it and must run one after another.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    const fs::path temporary =
        fs::temp_directory_path() / ("milktea-bake-" + std::to_string(::getpid()) + ".zip");
    ZipWriter writer(temporary);
    for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
    std::string error;
    if (!writer.Close(error)) throw std::runtime_error(error);
    std::string bytes = Read(temporary);
    fs::remove(temporary);
    return bytes;
}

// The AES layer goes on first and its result is then enciphered with DES, so a reader has to undo
// DES before AES.
std::string TwoLayer(const std::string& json) {
    const auto inner = AESEncrypt::AesEncryptor_Base64(json, GlobalGameData::GetKEY(EncryptionType::AES));
    if (!inner) throw std::runtime_error("cannot encipher a version file");
    return DESEncryption::DESEncrypt(*inner, GlobalGameData::GetKEY(EncryptionType::DES), true);
}

// Serves as the content version in both version lists: a client can compare it to see whether a
// file has changed.
std::string Md5(const std::string& bytes) {
    return Crypto::ToHex(Crypto::Md5(Crypto::AsBytes(bytes)), false);
}

}  // namespace

// An existing key is kept and never replaced. The settings file is written anew on each call and
// holds only the public key.
void Keys(const fs::path& privateKey, const fs::path& settings, bool makeWhenMissing) {
    if (!fs::exists(privateKey)) {
        if (!makeWhenMissing) throw std::runtime_error("no signing key at " + privateKey.string());
        Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free);
        if (!key) throw std::runtime_error("cannot make an Ed25519 key");
        fs::create_directories(privateKey.parent_path());
        // Written under another name and renamed at the end, so that a failed write never leaves a
        // partial file at `privateKey`, which the next run would take for an existing key.
        const fs::path temporary = privateKey.string() + ".part";
        std::FILE* out = std::fopen(temporary.c_str(), "wb");
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
        // Narrowed to the owner while the file is still empty, before the key goes into it.
        fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write);
        const bool written = PEM_write_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
        std::fclose(out);
        if (!written) throw std::runtime_error("cannot write " + temporary.string());
        fs::rename(temporary, privateKey);
    }
    // Read back from disk even when it has just been made, so the published half belongs to the
    // very file that signing will use.
    const Key key = ReadKey(privateKey);
    unsigned char raw[32];
    std::size_t size = sizeof raw;
    // An Ed25519 public key is 32 bytes in raw form. Kinds that have no raw form, such as RSA,
    // fail here.
    if (EVP_PKEY_get_raw_public_key(key.get(), raw, &size) != 1 || size != sizeof raw)
        throw std::runtime_error("the private key is not an Ed25519 key");
    const nlohmann::json setting = {{"publicKey", Crypto::Base64Encode({raw, size})}};
    Write(settings, setting.dump(4) + "\n");
}

std::string SignAssembly(const std::string& assembly, const fs::path& privateKey,
                         const std::string& dataKey) {
    // The signature is made over the encrypted bytes, so it can be checked without the data key
    // and before anything is decrypted.
    const Crypto::Bytes cipher = AESEncrypt::AESEncryptFile(Crypto::AsBytes(assembly), dataKey);
    const Key key = ReadKey(privateKey);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char signature[64];
    std::size_t size = sizeof signature;
    // Ed25519 does its own hashing, so no digest is named, and OpenSSL supports it only through
    // the one-shot EVP_DigestSign.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), signature, &size, cipher.data(), cipher.size()) != 1 || size != 64)
        throw std::runtime_error("cannot sign the assembly");
    // The layout is 4 bytes of mark, 64 bytes of signature and then the cipher text, which thus
    // starts at offset 68.
    return "HQS1" + std::string(reinterpret_cast<const char*>(signature), size) + Crypto::AsText(cipher);
}

// "UI/Main" becomes "resources/ui/main.qzbrx". Paths that differ only in case end up with the same
// name.
std::string BundleName(const std::string& resourcePath) {
    return Lower("resources/" + resourcePath + ".qzbrx");
}

// A missing folder gives an empty list. `skip` holds prefixes of the path relative to `folder`,
// with forward slashes, so "Web/" leaves out that folder but not a file named "Website.txt".
std::vector<Asset> Collect(const fs::path& folder, const std::vector<std::string>& skip) {
    std::vector<Asset> assets;
    if (!fs::is_directory(folder)) return assets;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file()) continue;
        const std::string relative = fs::relative(item.path(), folder).generic_string();
        if (std::any_of(skip.begin(), skip.end(),
                        [&](const std::string& s) { return relative.starts_with(s); }))
            continue;
        std::string ending;
        // The order matters: "a.node.json" ends with ".json" as well, and matching that first
        // would leave "a.node" as the resource.
        for (const char* kind : {".node.json", ".txt", ".json"})
            if (relative.ends_with(kind)) {
                ending = kind;
                break;
            }
        // The listed kinds also end in ".json" and would otherwise be collected as plain JSON.
        if (ending.empty() || relative.ends_with(".scene.json") || relative.ends_with(".style.json") ||
            relative.ends_with(".skeleton.json") || relative.ends_with(".animator.json") ||
            relative.ends_with(".table.json") || relative.ends_with(".atlas.json"))
            continue;
        Asset asset;
        asset.resource = relative.substr(0, relative.size() - ending.size());
        std::string stem = fs::path(asset.resource).filename().string();
        // For "Data/shop.en.txt" the resource is "Data/shop.en", while the entry inside the bundle
        // drops the last dotted part and becomes "shop.txt".
        if (const auto dot = stem.rfind('.'); dot != std::string::npos) stem.resize(dot);
        asset.entry = stem + ending;
        asset.bytes = Read(item.path());
        assets.push_back(std::move(asset));
    }
    // Directory iteration has no fixed order; sorting gives the lists and archives a repeatable
    // one.
    std::sort(assets.begin(), assets.end(),
              [](const Asset& a, const Asset& b) { return a.resource < b.resource; });
    return assets;
}

std::string BundleBytes(const Asset& asset) {
    return Zip({{asset.entry, asset.bytes}});
}

// Yields one bundle per sound clip, one per atlas with its page images, and one small bundle per
// sprite that refers to its atlas. An empty path or a missing folder gives an empty list.
std::vector<BakedBundle> CollectBaked(const fs::path& folder) {
    std::vector<BakedBundle> bundles;
    if (folder.empty() || !fs::is_directory(folder)) return bundles;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file()) continue;
        const std::string relative = fs::relative(item.path(), folder).generic_string();
        if (relative.ends_with(".wav")) {
            BakedBundle clip;
            clip.resource = relative.substr(0, relative.size() - 4);
            clip.entries.emplace_back(item.path().filename().string(), Read(item.path()));
            bundles.push_back(std::move(clip));
            continue;
        }
        constexpr std::string_view atlasEnding = ".atlas.json";
        if (!relative.ends_with(atlasEnding)) continue;
        BakedBundle atlas;
        // "ui/icons.atlas.json" gives the resource "ui/icons" and the group "icons".
        atlas.resource = relative.substr(0, relative.size() - atlasEnding.size());
        const std::string group = fs::path(atlas.resource).filename().string();
        const std::string text = Read(item.path());
        atlas.entries.emplace_back(group + std::string(atlasEnding), text);
        // With exceptions switched off, malformed text parses to a discarded value, which is not
        // an object and so fails the check below.
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_object() || !json.contains("pages") || !json.contains("sprites"))
            throw std::runtime_error(item.path().string() + ": not an atlas");
        for (const auto& page : json["pages"])
            for (const char* key : {"file", "half"})
                if (page.contains(key)) {
                    // Page files are named relative to the folder of the atlas file. A page may
                    // lack either key, but a file that is named must be readable.
                    const std::string file = page[key].get<std::string>();
                    atlas.entries.emplace_back(file, Read(item.path().parent_path() / file));
                }
        // The sprite "coin" of "ui/icons" becomes the resource "ui/icons/coin", whose only entry
        // names the atlas. The dependency records the same link for the manifest.
        for (const auto& [name, entry] : json["sprites"].items()) {
            BakedBundle sprite;
            sprite.resource = atlas.resource + "/" + name;
            sprite.entries.emplace_back(name + ".sprite.json",
                                        nlohmann::json{{"atlas", atlas.resource}}.dump());
            sprite.dependencies.push_back(atlas.resource);
            bundles.push_back(std::move(sprite));
        }
        // Moved only after the loop, since the sprites above still read `atlas.resource`.
        bundles.push_back(std::move(atlas));
    }
    std::sort(bundles.begin(), bundles.end(),
              [](const BakedBundle& a, const BakedBundle& b) { return a.resource < b.resource; });
    return bundles;
}

std::string BundleBytes(const BakedBundle& bundle) {
    return Zip(bundle.entries);
}

// The map is sorted by name, so the manifest text does not depend on the order of insertion. A
// bundle without dependencies is listed with an empty array.
std::string ManifestBytes(const std::map<std::string, std::vector<std::string>>& dependencies) {
    nlohmann::json manifest = nlohmann::json::object();
    for (const auto& [name, list] : dependencies) manifest[name] = list;
    return Zip({{"manifest.json", manifest.dump(1)}});
}

void Bake(const Options& o) {
    // The settings are put in use before the first GetKEY call, both here and in TwoLayer.
    GlobalGameData::Use(GlobalGameData::Read(o.settings));
    const auto record = nlohmann::json::parse(Read(o.updateRecord));
    // at() throws when a field is missing, so an incomplete record stops the bake before any file
    // is written.
    const std::string baseVersion = record.at("baseVersion");
    const std::string version = record.at("version");
    const std::string package = record.at("package");
    const std::string dataKey = GlobalGameData::GetKEY(EncryptionType::AES);
    const std::string quill = SignAssembly(Read(o.quill), o.privateKey, dataKey);

    const std::vector<Asset> builtIn = Collect(o.assets, {"HotUpdate/", "Web/", "Figures/"});
    const std::vector<Asset> updated = Collect(o.updateAssets);
    std::map<std::string, std::vector<std::string>> dependencies;
    // The subscript alone adds the name with an empty list. The map keeps growing below, so the
    // base manifest has to be made at this point, while it holds only the built-in bundles.
    for (const Asset& asset : builtIn) dependencies[BundleName(asset.resource)];
    const auto baseManifest = ManifestBytes(dependencies);
    for (const Asset& asset : updated) dependencies[BundleName(asset.resource)];
    const std::vector<BakedBundle> baked = CollectBaked(o.updateBaked);
    for (const BakedBundle& bundle : baked) {
        auto& list = dependencies[BundleName(bundle.resource)];
        // Dependencies arrive as resource paths and are turned into bundle names, the form in
        // which the manifest's own keys are written.
        for (const std::string& dependency : bundle.dependencies) list.push_back(BundleName(dependency));
    }
    const auto fullManifest = ManifestBytes(dependencies);
    const std::string platform = "Res";

    // The built-in package, unpacked into the data folder on a first start.
    std::vector<std::pair<std::string, std::string>> builtInEntries;
    std::string plainVersions;
    for (const Asset& asset : builtIn) {
        const std::string name = BundleName(asset.resource);
        // Zipped once and used three times, so the packaged entry, the loose file and the MD5 in
        // the version list all describe the same bytes.
        const std::string bytes = BundleBytes(asset);
        builtInEntries.emplace_back(fmt::format("{}/{}", platform, name), bytes);
        Write(o.output / platform / name, bytes);
        plainVersions += fmt::format("/{}|{}\n", name, Md5(bytes));
    }
    builtInEntries.emplace_back(platform + "/" + platform, baseManifest);
    const nlohmann::json baseSetting = {{"version", baseVersion}, {"name", platform}, {"size", "0"}};
    // This setting goes only into the archive, so it has to be added before Res.zip is written.
    builtInEntries.emplace_back(platform + "/s/hotSetting.txt", TwoLayer(baseSetting.dump()));
    Write(o.output / "Res.zip", Zip(builtInEntries));
    // The packaged copies: the assembly, the bundles with their plain version list, the manifest.
    Write(o.output / "HotQuill.bytes", quill);
    Write(o.output / platform / "HotQuill.bytes", quill);
    Write(o.output / platform / platform, baseManifest);
    Write(o.output / platform / "versions.txt", plainVersions);

    // What the update server holds: the setting, the package, the assembly and the per-file scheme.
    const fs::path server = o.output / "hotserver";
    std::vector<std::pair<std::string, std::string>> updateEntries;
    nlohmann::json perFile = nlohmann::json::array();
    // Adds a file to the update package, the server folder and the per-file list in one step,
    // which keeps the three in agreement. The name "resources/ui/main.qzbrx" is stored under
    // "Res/" in the package and with a leading "/" in the list.
    const auto offer = [&](const std::string& name, const std::string& bytes) {
        updateEntries.emplace_back(platform + "/" + name, bytes);
        Write(server / name, bytes);
        perFile.push_back(
            {{"name", "/" + name}, {"ver", Md5(bytes)}, {"length", std::to_string(bytes.size())}});
    };
    for (const Asset& asset : updated) offer(BundleName(asset.resource), BundleBytes(asset));
    for (const BakedBundle& bundle : baked) offer(BundleName(bundle.resource), BundleBytes(bundle));
    // The full manifest covers the built-in bundles as well as the updated and baked ones. It is
    // offered under the bare platform name, "Res".
    offer(platform, fullManifest);
    offer("quill/HotQuill.bytes", quill);
    // Must follow the last offer, as the setting below states the size of the finished package.
    const std::string zip = Zip(updateEntries);
    Write(server / (package + ".zip"), zip);
    const nlohmann::json setting = {
        {"version", version}, {"name", package}, {"size", std::to_string(zip.size())}};
    Write(server / "hotSetting.txt", TwoLayer(setting.dump()));
    // Here the version list is enciphered JSON, unlike the plain "/name|md5" lines that accompany
    // the built-in bundles.
    Write(server / "versions.txt", TwoLayer(perFile.dump()));
    Write(server / "HotQuill.bytes", quill);
}

}  // namespace HotBaker
