/*
 * Holds one checked set of cipher keys and scrambler values for the process and hands it out on
 * request. Settings come in through Use, or through Read the first time Settings finds none held.
 * Both ways pass through Problem before a value is kept, so code that asks for a key can rely on
 * the lengths and alphabets tested there. GetKEY is a thin choice on top of Settings, and so may
 * itself trigger the file read and its exceptions.
 */
#include "persistence/GlobalGameData.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/DataPaths.h"
#include "persistence/Crypto.h"

namespace GlobalGameData {
namespace {

// Guards current. Read and Problem do not take it, which lets Settings call Read while holding
// this non-recursive mutex.
std::mutex lock;
std::optional<GameSettings> current;

bool IsAscii(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

// Tests run in a fixed order and the first failure is returned, so a file with two faults reports
// the second only once the first is mended.
std::string Problem(const GameSettings& settings) {
    // Base64 turns 4 characters into 3 bytes, so 32 characters give 32 / 4 * 3 = 24 bytes when
    // there is no padding. The letters-and-digits test also refuses "+", "/" and "=", which Base64
    // itself would allow.
    const auto decoded = Crypto::Base64Decode(settings.dataKey);
    bool alphanumeric = settings.dataKey.size() == 32;
    for (char c : settings.dataKey)
        alphanumeric = alphanumeric && std::isalnum(static_cast<unsigned char>(c));
    if (!alphanumeric || !decoded || decoded->size() != 24)
        return "dataKey must be 32 letters and digits that are Base64 of 24 bytes";
    const std::pair<const char*, const std::string*> eights[] = {{"layerKey", &settings.layerKey},
                                                                 {"desBase64Key", &settings.desBase64Key},
                                                                 {"desBase64IV", &settings.desBase64IV},
                                                                 {"testKey", &settings.testKey}};
    for (const auto& [name, value] : eights)
        if (value->size() != 8 || !IsAscii(*value)) return fmt::format("{} must be 8 ASCII characters", name);

    // The server knows the game's own reward requests by this value.
    const bool hexSign = settings.sign.size() == 32 && std::ranges::all_of(settings.sign, [](char c) {
                             return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                         });
    if (!hexSign) return "sign must be 32 hexadecimal digits";
    // Both test values are optional: an empty one passes, and only one that is filled in has its
    // length and characters checked.
    if (!settings.testVideoKey.empty() &&
        (settings.testVideoKey.size() != 12 || !IsAscii(settings.testVideoKey)))
        return "testVideoKey must be 12 ASCII characters";
    const bool slotDigits =
        settings.testVideoSlot.size() == 9 && std::ranges::all_of(settings.testVideoSlot, [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
    if (!settings.testVideoSlot.empty() && !slotDigits) return "testVideoSlot must be 9 digits";

    const std::string& letters = settings.scrambleLetters;
    // Only 52 ASCII letters exist, so 52 characters that are all letters and all distinct must
    // hold each one once, in whatever order.
    std::set<char> distinct(letters.begin(), letters.end());
    bool allLetters = letters.size() == 52 && distinct.size() == 52;
    for (char c : letters) allLetters = allLetters && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    if (!allLetters) return "scrambleLetters must hold each of the 52 ASCII letters once";

    const auto& chunks = settings.scrambleChunks;
    // The empty test comes first because back() on an empty vector is undefined.
    if (chunks.empty() || chunks.back().second != 0)
        return "scrambleChunks must end with a chunk of length 0";
    // next is where the following chunk must start and inserted counts the chunks of non-zero
    // length. For [0,3], [3,4], [7,0] next runs 3, 7, 7 and inserted ends at 2, so the pool must
    // hold at least 4 letters.
    int next = 0, inserted = 0;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const auto [start, length] = chunks[i];
        // A length of 0 is accepted only in the last place.
        if (start != next || length < 0 || (length == 0 && i + 1 != chunks.size()))
            return "scrambleChunks must cover the text from 0 without gaps or overlaps";
        next = start + length;
        inserted += length > 0 ? 1 : 0;
    }
    // The last length is 0, so next is now the start of that final chunk; a start of exactly 12
    // still passes.
    if (next > requestKeyBase64Length)
        return fmt::format("scrambleChunks must end within the {} characters of a request key",
                           requestKeyBase64Length);
    // Each inserted letter uses up two of the pool, and a draw needs at least two left.
    if (2 * inserted > static_cast<int>(letters.size())) return "scrambleChunks has more chunks than letters";
    return {};
}

GameSettings Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("cannot read the settings {}", file.string()));
    GameSettings settings;
    try {
        const auto json = nlohmann::json::parse(in);
        settings.dataKey = json.at("dataKey").get<std::string>();
        settings.layerKey = json.at("layerKey").get<std::string>();
        settings.desBase64Key = json.at("desBase64Key").get<std::string>();
        settings.desBase64IV = json.at("desBase64IV").get<std::string>();
        settings.testKey = json.at("testKey").get<std::string>();
        settings.sign = json.at("sign").get<std::string>();
        // These two may be absent and then become empty, while at() throws for a missing key. A
        // value of the wrong type throws in both cases and lands in the handler below.
        settings.testVideoKey = json.value("testVideoKey", std::string());
        settings.testVideoSlot = json.value("testVideoSlot", std::string());
        settings.scrambleLetters = json.at("scrambleLetters").get<std::string>();
        for (const auto& chunk : json.at("scrambleChunks"))
            settings.scrambleChunks.emplace_back(chunk.at(0).get<int>(), chunk.at(1).get<int>());
    } catch (const nlohmann::json::exception& error) {
        // The library's message may quote the text around the fault, which can be a key.
        throw std::runtime_error(
            fmt::format("settings {}: malformed or missing a value (error {})", file.string(), error.id));
    }
    if (auto problem = Problem(settings); !problem.empty())
        throw std::runtime_error(fmt::format("settings {}: {}", file.string(), problem));
    return settings;
}

void Use(GameSettings settings) {
    // Checked before the lock is taken, so a refused set leaves the settings in use as they were.
    if (auto problem = Problem(settings); !problem.empty()) throw std::runtime_error("settings: " + problem);
    std::lock_guard hold(lock);
    current = std::move(settings);
}

const GameSettings& Settings() {
    std::lock_guard hold(lock);
    // If Read throws, current stays empty and the next call tries the file again.
    if (!current) current = Read(engine::DataPaths::Packaged() / "config" / "settings.json");
    return *current;
}

std::string GetKEY(EncryptionType type) {
    switch (type) {
        case EncryptionType::AES: return Settings().dataKey;
        case EncryptionType::DES: return Settings().layerKey;
    }
    return fmt::format("类型错误 ！！！！ {}", static_cast<int>(type));
}

}  // namespace GlobalGameData
