#include "hotupdate/HotSignature.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/DataPaths.h"
#include "framework/Log.h"
#include "persistence/Ciphers.h"
#include "persistence/GlobalGameData.h"

namespace HotSignature {
namespace {

struct KeyState {
    bool set = false;
    std::optional<std::vector<std::uint8_t>> key;
};

KeyState& Key() {
    static KeyState state;
    return state;
}

std::optional<std::vector<std::uint8_t>> ReadKey() {
    const auto file = engine::DataPaths::Packaged() / "config" / "hotupdate.json";
    std::ifstream in(file);
    if (!in) {
        Log::E("no publisher key: " + file.string());
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object() || !json.contains("publicKey") || !json["publicKey"].is_string()) {
        Log::E("the publisher key setting is malformed");
        return std::nullopt;
    }
    auto bytes = Crypto::Base64Decode(json["publicKey"].get<std::string>());
    if (!bytes || bytes->size() != publicKeySize) {
        Log::E("the publisher key is not 32 bytes of Base64");
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

}  // namespace

std::optional<std::vector<std::uint8_t>> PublicKey() {
    KeyState& state = Key();
    if (!state.set) {
        state.key = ReadKey();
        state.set = true;
    }
    return state.key;
}

void UsePublicKey(std::optional<std::vector<std::uint8_t>> key) {
    Key().key = std::move(key);
    Key().set = true;
}

void ForgetPublicKey() {
    Key() = KeyState{};
}

std::optional<std::span<const std::uint8_t>> Check(std::span<const std::uint8_t> file,
                                                   std::span<const std::uint8_t> publicKey,
                                                   std::string& error) {
    if (file.size() < magic.size() + signatureSize + 16) {
        error = "the assembly is too short to be signed";
        return std::nullopt;
    }
    if (!std::equal(magic.begin(), magic.end(), file.begin())) {
        error = "the assembly is not signed";
        return std::nullopt;
    }
    if (publicKey.size() != publicKeySize) {
        error = "no publisher key to check the assembly with";
        return std::nullopt;
    }
    const auto signature = file.subspan(magic.size(), signatureSize);
    const auto body = file.subspan(magic.size() + signatureSize);
    if (!Verify(publicKey, body, signature)) {
        error = "the assembly's signature does not match";
        return std::nullopt;
    }
    return body;
}

std::optional<std::vector<std::uint8_t>> Open(std::span<const std::uint8_t> file, std::string& error) {
    const auto key = PublicKey();
    const auto body =
        Check(file, key ? std::span<const std::uint8_t>(*key) : std::span<const std::uint8_t>(), error);
    if (!body) return std::nullopt;
    try {
        Crypto::Bytes plain = AESEncrypt::AESDecryptFile(*body, GlobalGameData::GetKEY(EncryptionType::AES));
        return std::vector<std::uint8_t>(plain.begin(), plain.end());
    } catch (const std::exception& failure) {
        error = std::string("the assembly does not decipher: ") + failure.what();
        return std::nullopt;
    }
}

}  // namespace HotSignature
