/*
 * Opens requests and seals answers for the server's side of the wire. The key comes out of the
 * header first, because the body can only be deciphered under it, and the same key later seals the
 * answer. Input that does not decode gives an empty optional, so callers need no exception
 * handling for a malformed request.
 */
#include "standin/Wire.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "persistence/Ciphers.h"
#include "persistence/GlobalGameData.h"

namespace standin {
namespace {

bool IsHex(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

std::optional<std::string> KeyFromHeader(std::string_view header) {
    // The client cuts the scramble's last character, so the chunks are taken as the scrambler's own
    // decoding does but the rest may come up short; the Base64 padding is restored before decoding.
    const GameSettings& settings = GlobalGameData::Settings();
    std::string base64;
    std::size_t taken = 0;
    for (const auto& [start, length] : settings.scrambleChunks) {
        // Each chunk's start is moved on by the number of chunks already taken: a start of 3 in
        // the third chunk reads from position 5. Length 0 means the rest of the header, which may
        // be empty.
        const std::size_t from = static_cast<std::size_t>(start) + taken;
        if (length == 0) {
            if (from < header.size()) base64.append(header.substr(from));
        } else {
            if (from + static_cast<std::size_t>(length) > header.size()) return std::nullopt;
            base64.append(header.substr(from, static_cast<std::size_t>(length)));
        }
        ++taken;
    }
    while (base64.size() % 4 != 0) base64.push_back('=');
    try {
        std::string key = Encrypt::DecodeBase64String(base64);
        // Eight bytes need 11 Base64 characters and one "=", so a key that lost only its padding
        // still passes here.
        if (key.size() != 8 || !IsHex(key)) return std::nullopt;
        return key;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<nlohmann::json> OpenBody(std::string_view field, const std::string& key) {
    try {
        const std::string hex = Encrypt::DecodeStr(field);
        // Checked before deciphering, so an empty or non-hex text never reaches the cipher.
        if (!IsHex(hex)) return std::nullopt;
        const std::string text = DESEncryption::DESDnScript(hex, key);
        nlohmann::json body = nlohmann::json::parse(text);
        if (!body.is_object()) return std::nullopt;
        const auto block = body.find("verifyinfo");
        if (block == body.end() || !block->is_object()) return std::nullopt;
        return body;
    } catch (const std::exception&) {
        // Failures in unscrambling, deciphering and parsing all end here as the same empty result.
        return std::nullopt;
    }
}

std::optional<WireRequest> OpenRequest(std::string_view keyHeader, std::string_view field) {
    auto key = KeyFromHeader(keyHeader);
    if (!key) return std::nullopt;
    auto body = OpenBody(field, *key);
    if (!body) return std::nullopt;
    return WireRequest{std::move(*key), std::move(*body)};
}

std::string SealAnswer(std::string_view json, const std::string& key) {
    return Encrypt::EncodeStr(DESEncryption::DESEncrypt(json, key, true), false);
}

std::optional<std::string> OpenAnswer(std::string_view body, const std::string& key) {
    try {
        return DESEncryption::DESDnScript(Encrypt::DecodeStr(body), key);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string RequestKey(std::string_view userId) {
    return MD5Encrypt::Md5(userId).substr(0, 8);
}

std::string Authorization(std::string_view userId, std::string_view token) {
    std::string text(userId);
    // A token shorter than 8 characters is used whole.
    text.append(token.substr(0, std::min<std::size_t>(8, token.size())));
    return MD5Encrypt::Md5(text);
}

}  // namespace standin
