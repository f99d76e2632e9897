#pragma once
// The game's text ciphers and digests: how keys, vectors, modes, paddings and text forms are chosen
// and layered over the byte primitives. The save file, the server copy, the configuration tables,
// the version files and the request texts are all built from these functions.
//
// AES text functions never throw: they give none and the caller passes that on. The DES functions,
// the file cipher and the scrambler throw (Crypto::CipherError, std::invalid_argument for malformed
// hex or Base64, std::out_of_range for texts too short). None of them log.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/Crypto.h"
#include "persistence/EncryptionType.h"

namespace AESEncrypt {

/// AES-ECB with PKCS7; the key is Base64 text (the data key gives 24 bytes, AES-192); Base64 out.
std::optional<std::string> AesEncryptor_Base64(std::string_view EncryptStr, std::string_view Key);
/// The inverse; none on bad Base64, a wrong key or bad padding.
std::optional<std::string> AesDecryptor_Base64(std::string_view DecryptStr, std::string_view Key);
/// As the two above, with the key's own bytes (16, 24 or 32) as key. Empty input gives none.
std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key);
std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key);
/// AES-ECB with PKCS7, the key as hex text, the cipher text as upper-case hex. Empty input gives none.
std::optional<std::string> AesEncryptor_Hex(std::string_view str, std::string_view key);
std::optional<std::string> AesDecryptor_Hex(std::string_view str, std::string_view key);

/// Hex text to bytes, blanks removed, either case. Throws std::invalid_argument on an odd length or a
/// character that is not a hex digit.
Crypto::Bytes StrToHexByte(std::string_view hexString);
/// Upper-case hex.
std::string ToHexString(Crypto::ByteView bytes);

/// The file cipher of the hot-fix assembly: AES-256-CBC with PKCS7, the key the 32 lower-case hex
/// characters of the pass phrase's MD5, the vector characters 8 to 23 of them. Throws CipherError.
Crypto::Bytes AESDecryptFile(Crypto::ByteView bsFile, std::string_view password);
Crypto::Bytes AESEncryptFile(Crypto::ByteView bsFile, std::string_view password);

}  // namespace AESEncrypt

namespace DESEncryption {

/// DES-CBC with PKCS7; key and vector both the 8 bytes of `key` (ASCII bytes when `isNormal`, UTF-8
/// bytes otherwise); upper-case hex out. Throws CipherError when the key is not 8 bytes.
std::string DESEncrypt(std::string_view content, std::string_view key, bool isNormal = true);
/// The inverse: hex in either case (a final odd digit is ignored), key and vector the ASCII bytes of
/// `skey`. Throws CipherError on a wrong key or damaged text, std::invalid_argument on a bad digit.
std::string DESDnScript(std::string_view content, std::string_view skey);
/// DES-CBC with PKCS7 under this variant's own configured key and vector; Base64 cipher text.
std::string DESBase64Encrypt(std::string_view strSource);
std::string DESBase64Decrypt(std::string_view Source);

/// Enciphers or deciphers a whole file into `savePath` (replacing it) with DES-CBC/PKCS7 whose key and
/// vector are the first 8 bytes of the SHA-1 of `keyString`. File errors throw std::filesystem_error.
void EncryptFile(const std::filesystem::path& filePath, const std::filesystem::path& savePath,
                 std::string_view keyString);
void DecryptFile(const std::filesystem::path& filePath, const std::filesystem::path& savePath,
                 std::string_view keyString);

/// CRC-16/MODBUS, high byte first; empty input gives two zero bytes.
std::array<std::uint8_t, 2> CRC16(Crypto::ByteView data);
/// CRC16 of a text's bytes, those two bytes taken as text.
std::string ToCRC16(std::string_view content);

}  // namespace DESEncryption

namespace MD5Encrypt {

/// 32 lower-case hex digits of the MD5 of the text.
std::string Md5(std::string_view str);
/// The same over `strSource` followed by the first 8 characters of `key`; std::out_of_range when the
/// key is shorter.
std::string Md5(std::string_view strSource, std::string_view key);
/// 32 lower-case hex digits of the MD5 (the form the file cipher takes its key from).
std::string GetMD532(std::string_view myString);

}  // namespace MD5Encrypt

namespace StringExtend {

/// `data` unchanged when `isLoadEncryptionData` is false; otherwise deciphered: AES with `key` or the
/// data key, DES with `key` or the layer key. None when the AES layer does not decipher.
std::optional<std::string> LoadEncryptionData(std::string_view data, EncryptionType encryptionType,
                                              bool isLoadEncryptionData,
                                              std::optional<std::string_view> key = std::nullopt);
/// The same, always deciphering.
std::optional<std::string> EncryptionData(std::string_view data, EncryptionType encryptionType,
                                          std::optional<std::string_view> key = std::nullopt);
/// The first 8 characters (fewer when the text is shorter).
std::string SubStr0_8(std::string_view data);

}  // namespace StringExtend

/// The request scrambler. The Base64 form of a text is cut into the chunks of the configured table and
/// one letter of the configured pool follows each chunk but the last, so the server, which knows the
/// table, can take them out again.
namespace Encrypt {

/// Base64 of the text's bytes and back; empty input gives empty text. Decoding throws
/// std::invalid_argument on text that is not Base64.
std::string EncodeBase64String(std::string_view value);
std::string DecodeBase64String(std::string_view value);

/// Scrambles `str`; with `isKey` the last character is dropped (the request key's form). Throws
/// std::out_of_range when the Base64 form is shorter than the table's chunks.
std::string EncodeStr(std::string_view str, bool isKey);
/// Takes the inserted letters out and decodes the Base64. Throws std::out_of_range when too short.
std::string DecodeStr(std::string_view str);
/// Draws one letter at an index from 1 to size - 1 of `pool`, then removes it and the letter before it,
/// so that no letter repeats within one result. The draw uses the game's one generator.
char RandomStr(std::string& pool);

}  // namespace Encrypt
