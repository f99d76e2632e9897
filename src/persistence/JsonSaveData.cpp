/*
 * Turns a record's JSON into one enciphered line on disk and back, with Seal and Open as the two
 * directions. The map of known texts links saving and reading: both fill it after success, and
 * SaveData consults it to skip equal writes and to notice a file this object has not handled yet.
 * Such a file must decipher before it may be replaced; otherwise SetAside moves it away first.
 */
#include "persistence/JsonSaveData.h"

#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "persistence/Ciphers.h"
#include "persistence/GlobalGameData.h"

namespace {

constexpr unsigned privateFolderMode = 0700;

// The first line of a file's content, without its line end.
std::string_view FirstLine(std::string_view content) {
    // Without a "\n" find gives npos and substr returns the whole content, so a file lacking its
    // line end still reads.
    std::string_view line = content.substr(0, content.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

bool JsonSaveData::EnsureFolder(const std::filesystem::path& folder, std::string& error) {
    // A bare file name has an empty parent path, which leaves nothing to create.
    if (folder.empty() || privateFolders.contains(folder)) return true;
    std::error_code code;
    // create_directories may return false without an error, so the code decides. It is looked at
    // only after that call, which replaces whatever is_directory left in it.
    if (!std::filesystem::is_directory(folder, code) && !std::filesystem::create_directories(folder, code) &&
        code) {
        error = "cannot create the folder: " + code.message();
        return false;
    }
    // Also a folder that was there before, with whatever bits it was made with; once per writer.
    if (::chmod(folder.c_str(), privateFolderMode) != 0)
        engine::LogWarning("cannot make the save folder private: {}", folder.string());
    // Recorded even when chmod failed: that costs a warning, not the save, and is not tried again
    // for this folder.
    privateFolders.insert(folder);
    return true;
}

// AES goes inside and DES outside; Open must undo them in the opposite order with the same two
// keys.
std::string JsonSaveData::Seal(std::string_view json) {
    const auto inner = AESEncrypt::AesEncryptor_Base64(json, GlobalGameData::GetKEY(EncryptionType::AES));
    if (!inner) throw Crypto::CipherError("the data key does not encipher");
    return DESEncryption::DESEncrypt(*inner, GlobalGameData::GetKEY(EncryptionType::DES), true);
}

std::optional<std::string> JsonSaveData::Open(std::string_view line) {
    try {
        const std::string inner =
            DESEncryption::DESDnScript(line, GlobalGameData::GetKEY(EncryptionType::DES));
        return AESEncrypt::AesDecryptor_Base64(inner, GlobalGameData::GetKEY(EncryptionType::AES));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

SaveOutcome JsonSaveData::SaveData(const std::filesystem::path& path, std::string_view json) {
    std::error_code code;
    const bool exists = std::filesystem::exists(path, code);
    const auto last = known.find(path);
    // The file must still exist for a skip, so a save deleted from outside is written again even
    // when the record is unchanged.
    if (exists && last != known.end() && last->second == json) return SaveOutcome::Unchanged;
    // A file that this run has neither read nor written may be one that cannot be read: keep it.
    if (exists && last == known.end()) {
        std::string content;
        if (!engine::ReadWholeFile(path, content) || !Open(FirstLine(content))) {
            engine::LogError("存档无法读取，另存: {}", path.string());
            // Going on after a failed rename would overwrite the unreadable file, so the save is
            // given up instead.
            if (!SetAside(path)) {
                engine::LogError("存储失败----cannot set the unreadable save aside");
                return SaveOutcome::Failed;
            }
        }
    }

    std::string line, error;
    try {
        // The whole line is built before the file is touched.
        line = Seal(json);
    } catch (const std::exception& failure) {
        engine::LogError("存储失败----{}", failure.what());
        return SaveOutcome::Failed;
    }
    line += '\n';
    if (!EnsureFolder(path.parent_path(), error) || !engine::WriteFileAtomically(path, line, &error)) {
        engine::LogError("存储失败----{}", error);
        return SaveOutcome::Failed;
    }
    // Noted only after the write succeeded; a failed save is therefore retried next time and not
    // taken for unchanged.
    known[path] = std::string(json);
    engine::LogInfo("成功存储 path: {}", path.string());
    engine::LogInfo("成功存储 json: {}", json);
    return SaveOutcome::Written;
}

std::optional<std::string> JsonSaveData::ReadData(const std::filesystem::path& path) {
    std::error_code code;
    if (!std::filesystem::exists(path, code)) return std::nullopt;
    std::string content, error;
    std::optional<std::string> json;
    if (!engine::ReadWholeFile(path, content, &error)) {
        engine::LogError("Read Json failed: {}", error);
    } else if (FirstLine(content).empty()) {
        engine::LogError("Read Json Null!");
    } else if (!(json = Open(FirstLine(content)))) {
        engine::LogError("Read Json: the save does not decipher");
    }
    // An empty json stands for any of the three failures above. Moving the file away means the
    // next save finds the path free.
    if (!json) {
        SetAside(path);
        return std::nullopt;
    }
    engine::LogError(" ReadJson **** {}", *json);
    known[path] = *json;
    return json;
}

std::optional<std::filesystem::path> JsonSaveData::SetAside(const std::filesystem::path& path) {
    // Forgotten before the rename, so if that fails the next save examines the file again.
    known.erase(path);
    std::error_code code;
    std::filesystem::path aside = path;
    aside += ".unreadable";
    // Looks for a free name, because a POSIX rename replaces an existing target. Data.json becomes
    // Data.json.unreadable, then Data.json.unreadable.1, then Data.json.unreadable.2.
    for (int number = 1; std::filesystem::exists(aside, code); ++number) {
        aside = path;
        aside += ".unreadable." + std::to_string(number);
    }
    std::filesystem::rename(path, aside, code);
    if (code) {
        engine::LogError("cannot set the save {} aside: {}", path.string(), code.message());
        return std::nullopt;
    }
    engine::LogWarning("unreadable save set aside as {}", aside.string());
    return aside;
}

void JsonSaveData::DeleteData(const std::filesystem::path& path) {
    // With the entry gone, a file that later appears at this path is tested before it is replaced.
    known.erase(path);
    std::error_code code;
    std::filesystem::remove(path, code);
}
