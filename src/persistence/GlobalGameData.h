#pragma once
// The build's keys and the scrambler's table. They are settings, read from `config/settings.json` in
// the packaged data on first use, never written into code. Nothing here logs a key.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "persistence/EncryptionType.h"

/// The values of `config/settings.json`.
struct GameSettings {
    std::string dataKey;       // 32 letters and digits, Base64 of the 24-byte AES key
    std::string layerKey;      // 8 ASCII characters: the DES key and vector of the outer layer
    std::string desBase64Key;  // 8 ASCII characters each: the Base64 DES variant
    std::string desBase64IV;
    std::string testKey;  // 8 ASCII characters: the cipher test screen's key
    std::string sign;     // signs request texts
    // The server operator's fixed values for trying the video check without a video; empty when the
    // build has none: a request key of 12 characters and an advert slot of 9 digits.
    std::string testVideoKey;
    std::string testVideoSlot;
    /// The scrambler's chunks as [start, length]; they cover the Base64 text from 0 without gaps and
    /// the last has length 0, meaning "the rest".
    std::vector<std::pair<int, int>> scrambleChunks;
    std::string scrambleLetters;  // the 52 ASCII letters, each once, in the build's order
};

namespace GlobalGameData {

/// Request keys are 8 characters, so their Base64 is 12 characters, the last an "=" of padding: the
/// scrambler's chunks must end within it.
inline constexpr int requestKeyBase64Length = 12;

/// The key of a cipher: the data key for AES, the layer key for DES; for any other value the text
/// "类型错误 ！！！！ {0}" with the value in place of a key.
std::string GetKEY(EncryptionType type);

/// The settings in use: those given to Use or Load, else the packaged `config/settings.json`.
/// Throws std::runtime_error when the file is missing or invalid (the message names no value).
const GameSettings& Settings();
/// Reads and checks a settings file; throws std::runtime_error as Settings does.
GameSettings Read(const std::filesystem::path& file);
/// Uses these settings from now on (tests and tools). Throws std::runtime_error when they are invalid.
void Use(GameSettings settings);
/// What is wrong with the settings, without naming any value; empty when they are valid.
std::string Problem(const GameSettings& settings);

}  // namespace GlobalGameData
