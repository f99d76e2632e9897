#pragma once
// The byte-level primitives under the game's ciphers: AES and DES block ciphers with PKCS7 padding,
// MD5, SHA-1 and Base64. The library that does the work stays behind this header, so game code sees
// plain byte vectors only. Every function is pure and may run on any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// A key or initialisation vector of the wrong size, damaged cipher text or padding that does not check.
struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The block cipher and mode of one layer. DES is single DES, 8-byte key and vector.
enum class Block { AesEcb, AesCbc, DesCbc };

/// The bytes of a text, without copying.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Enciphers with PKCS7 padding. AES takes a 16, 24 or 32-byte key; CBC modes take a vector of one
/// block (16 bytes for AES, 8 for DES); ECB ignores it. Throws CipherError on a bad key or vector size.
Bytes Encipher(Block block, ByteView key, ByteView iv, ByteView plain);
/// The inverse; throws CipherError on a bad size, a length that is not whole blocks or bad padding.
Bytes Decipher(Block block, ByteView key, ByteView iv, ByteView cipher);

/// 16-byte MD5 and 20-byte SHA-1 digests.
Bytes Md5(ByteView data);
Bytes Sha1(ByteView data);

/// Standard Base64 with padding.
std::string Base64Encode(ByteView data);
/// Standard Base64 with padding; white space is skipped. None when the text is not Base64.
std::optional<Bytes> Base64Decode(std::string_view text);

/// Hex digits, two a byte.
std::string ToHex(ByteView data, bool upperCase);

}  // namespace Crypto
