/*
 * Keeps one text record per file under a first line naming its type, and returns it only to a
 * caller that asks for that type. Failed saves and reads are logged and reported by the return
 * value.
 */
#include "persistence/BinaryData.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace BinaryData {
namespace {

/// The file: a line with the type's name, then the record's text.
std::string Framed(const std::string& typeName, const std::string& record) {
    // Reading splits at the first newline, so the type name must not contain one; the record may.
    return typeName + "\n" + record;
}

}  // namespace

bool SaveRecord(const std::filesystem::path& path, const std::string& typeName, const std::string& record) {
    std::string error;
    if (!engine::WriteFileAtomically(path, Framed(typeName, record), &error)) {
        engine::LogError("存储失败----{}", error);
        return false;
    }
    engine::LogInfo("成功存储 path: {}", path.string());
    return true;
}

std::optional<std::string> ReadRecord(const std::filesystem::path& path, const std::string& typeName) {
    std::string content, error;
    if (!engine::ReadWholeFile(path, content, &error)) {
        engine::LogError("{}: {}", path.string(), error);
        return std::nullopt;
    }
    const auto newline = content.find('\n');
    // Compares the whole first line, so a mere prefix of the type name does not match.
    if (newline == std::string::npos || content.compare(0, newline, typeName) != 0) {
        engine::LogError("{}: holds no record of type {}", path.string(), typeName);
        return std::nullopt;
    }
    return content.substr(newline + 1);
}

void DeleteData(const std::filesystem::path& path) {
    // With an error code given, remove reports a failure there instead of throwing.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

void SaveDicData(const std::filesystem::path&, const std::map<std::string, std::string>&) {}

}  // namespace BinaryData
