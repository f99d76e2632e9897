#pragma once
// The hot-fix assembly as published: "HQS1", an Ed25519 signature of 64 bytes over the enciphered
// bytes, then the enciphered bytes (the file cipher under the data key). Open checks the form and the
// signature against the publisher's public key before it deciphers anything, so unsigned, tampered
// or truncated bytes are never deciphered or run.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace HotSignature {

inline constexpr std::string_view magic = "HQS1";
inline constexpr std::size_t signatureSize = 64;
inline constexpr std::size_t publicKeySize = 32;

/// True when `signature` is an Ed25519 signature of `message` by the 32-byte `publicKey`.
bool Verify(std::span<const std::uint8_t> publicKey, std::span<const std::uint8_t> message,
            std::span<const std::uint8_t> signature);
/// The enciphered part of a signed file when its form and signature hold; none with `error`.
std::optional<std::span<const std::uint8_t>> Check(std::span<const std::uint8_t> file,
                                                   std::span<const std::uint8_t> publicKey,
                                                   std::string& error);
/// Checks, then deciphers with the data key; none with `error` when either fails.
std::optional<std::vector<std::uint8_t>> Open(std::span<const std::uint8_t> file, std::string& error);

/// The publisher's public key: the setting "publicKey" (Base64 of 32 bytes) of
/// config/hotupdate.json in the packaged data, unless a test set another.
std::optional<std::vector<std::uint8_t>> PublicKey();
void UsePublicKey(std::optional<std::vector<std::uint8_t>> key);
/// Drops a key that a test set: the next PublicKey() reads the setting again.
void ForgetPublicKey();

}  // namespace HotSignature
