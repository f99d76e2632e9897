#pragma once
// The game server's wire format as the stand-in reads and writes it. A request is the form field "C":
// a JSON object (the "verifyinfo" block first, then the extra parameters as strings) enciphered with
// DES under the request key and scrambled; the header "key" carries the scrambled key. An answer is
// the JSON envelope enciphered the same way with the key of its own request.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace standin {

/// A request that could be read: its key and its JSON object.
struct WireRequest {
    std::string key;      // the 8 hex digits of the request key
    nlohmann::json body;  // {"verifyinfo": {...}, "Name": "value", ...}
};

/// The request key from the "key" header (scrambled, last character cut); none when it is not one.
std::optional<std::string> KeyFromHeader(std::string_view header);
/// Unscrambles and deciphers the "C" field under `key`; none when it does not decipher to a JSON object
/// whose "verifyinfo" member is an object.
std::optional<nlohmann::json> OpenBody(std::string_view field, const std::string& key);
/// Both steps together.
std::optional<WireRequest> OpenRequest(std::string_view keyHeader, std::string_view field);

/// An answer text under the request's key: DES, upper-case hex, scrambled.
std::string SealAnswer(std::string_view json, const std::string& key);
/// The inverse of SealAnswer (tests play the client with it); none when it does not decipher.
std::optional<std::string> OpenAnswer(std::string_view body, const std::string& key);

/// The request key of a user id: the first 8 hex digits of its MD5.
std::string RequestKey(std::string_view userId);
/// The "authorization" header of a user: MD5 of the id followed by the first 8 characters of the token.
std::string Authorization(std::string_view userId, std::string_view token);

}  // namespace standin
