/*
 * Builds each text cipher, digest and scrambled text the same way: text and key become bytes, a
 * Crypto function works on them, and the result goes out as Base64, hex or raw text. Anonymous
 * helpers hold the shared steps. The AES text functions turn a CipherError into an empty optional,
 * while the DES functions and the file ciphers let it pass to the caller. Keys and tables not
 * passed in are fetched from GlobalGameData at each call, and nothing is kept here between calls.
 * EncodeStr and DecodeStr walk the same chunk table, so a change to one walk must be matched in
 * the other.
 */
#include "persistence/Ciphers.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/platform/AtomicFile.h"
#include "persistence/GlobalGameData.h"

using Crypto::Block;
using Crypto::Bytes;
using Crypto::ByteView;

namespace {

// ASCII bytes of a text: each character outside ASCII becomes one '?'.
std::string AsciiBytes(std::string_view text) {
    // Counts characters, not bytes: "é" is C3 A9, where C3 gives '?' and A9 is skipped. A key of
    // seven letters and one "é" therefore makes the 8 bytes DesCbc demands, though its UTF-8 form
    // has 9.
    std::string bytes;
    bytes.reserve(text.size());
    for (unsigned char c : text) {
        if (c < 0x80)
            bytes += static_cast<char>(c);
        else if (c >= 0xC0)
            bytes += '?';  // the lead byte of a character; its continuations are dropped
    }
    return bytes;
}

// The first `count` characters (code points) of UTF-8 text; fewer when it is shorter.
std::string_view Prefix(std::string_view text, std::size_t count) {
    // The result is a view into `text`, so it must not outlive it.
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        // `seen` moves only on bytes that start a character, and the loop stops at the start of
        // the one after the last wanted. With "aéb" and count 2 it passes 61, C3 and A9 and stops
        // at index 3, so no character is cut in half.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return text.substr(0, at);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument("not a hex digit");
}

// Pairs of hex digits; with `dropOdd` a last unpaired digit is ignored, else it is an error.
Bytes FromHex(std::string_view hex, bool dropOdd) {
    if (hex.size() % 2 != 0 && !dropOdd) throw std::invalid_argument("hex text of odd length");
    // The division rounds down, so with `dropOdd` "ABC" gives the single byte AB and the C is not
    // even checked for being a digit.
    Bytes bytes(hex.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(HexDigit(hex[2 * i]) << 4 | HexDigit(hex[2 * i + 1]));
    return bytes;
}

// The empty vector is right for ECB, which uses none. Only CipherError becomes none here; other
// exceptions still leave the function.
std::optional<std::string> AesEcbToBase64(std::string_view text, ByteView key) {
    try {
        return Crypto::Base64Encode(Crypto::Encipher(Block::AesEcb, key, {}, Crypto::AsBytes(text)));
    } catch (const Crypto::CipherError&) {
        return std::nullopt;
    }
}

std::optional<std::string> AesEcbFromBase64(std::string_view text, ByteView key) {
    const auto cipher = Crypto::Base64Decode(text);
    // Bad Base64 and a failed decipherment both come back as none, so the caller cannot tell them
    // apart.
    if (!cipher) return std::nullopt;
    try {
        return Crypto::AsText(Crypto::Decipher(Block::AesEcb, key, {}, *cipher));
    } catch (const Crypto::CipherError&) {
        return std::nullopt;
    }
}

Bytes DesCbc(ByteView data, ByteView keyAndVector, bool encipher) {
    // The same 8 bytes serve as key and as vector, so this one check covers both.
    if (keyAndVector.size() != 8) throw Crypto::CipherError("a DES key is 8 bytes");
    return encipher ? Crypto::Encipher(Block::DesCbc, keyAndVector, keyAndVector, data)
                    : Crypto::Decipher(Block::DesCbc, keyAndVector, keyAndVector, data);
}

// Key and vector of the file cipher, derived from the pass phrase each time; nothing derived is kept.
std::pair<std::string, std::string> FileKey(std::string_view password) {
    std::string digest = MD5Encrypt::GetMD532(password);
    // Cut out before `digest` is moved from in the return. The digits are used as characters, not
    // decoded, so 32 of them make a 32-byte key and 16 make one AES block.
    std::string vector = digest.substr(8, 16);
    return {std::move(digest), std::move(vector)};
}

// The input is read and transformed in full before the output is opened, so an unreadable source
// or a failed decipherment throws while the target still has its old content.
void TransformFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string_view key,
                   bool encipher) {
    std::string content, error;
    if (!engine::ReadWholeFile(from, content, &error))
        throw std::filesystem::filesystem_error(error, from, std::make_error_code(std::errc::io_error));
    // Hashing lets `key` have any length: SHA-1 gives 20 bytes, of which DesCbc gets the 8 it
    // needs.
    const Bytes digest = Crypto::Sha1(Crypto::AsBytes(key));
    const Bytes result = DesCbc(Crypto::AsBytes(content), ByteView(digest).first(8), encipher);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(result.data()), static_cast<std::streamsize>(result.size()));
    // Flushing here brings write errors out while they can still be thrown; the destructor would
    // swallow them. A failed open also ends up here, because the stream is already in its failed
    // state.
    if (!out.flush())
        throw std::filesystem::filesystem_error("cannot write", to,
                                                std::make_error_code(std::errc::io_error));
}

}  // namespace

namespace AESEncrypt {

// Empty text is not refused here as it is in AesEncrypt: with a valid key, padding fills one
// 16-byte block and the result is 24 Base64 characters.
std::optional<std::string> AesEncryptor_Base64(std::string_view EncryptStr, std::string_view Key) {
    const auto key = Crypto::Base64Decode(Key);
    if (!key) return std::nullopt;
    return AesEcbToBase64(EncryptStr, *key);
}

std::optional<std::string> AesDecryptor_Base64(std::string_view DecryptStr, std::string_view Key) {
    const auto key = Crypto::Base64Decode(Key);
    if (!key) return std::nullopt;
    return AesEcbFromBase64(DecryptStr, *key);
}

// The characters of `key` are the key itself. A 16-letter key works here as AES-128, but
// AesEncryptor_Base64 would decode the same letters to 12 bytes, which is no AES key size.
std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    return AesEcbToBase64(str, Crypto::AsBytes(key));
}

std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    return AesEcbFromBase64(str, Crypto::AsBytes(key));
}

std::optional<std::string> AesEncryptor_Hex(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    try {
        return ToHexString(Crypto::Encipher(Block::AesEcb, StrToHexByte(key), {}, Crypto::AsBytes(str)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> AesDecryptor_Hex(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    try {
        // Cipher text and key both pass through StrToHexByte, so either may contain blanks.
        return Crypto::AsText(Crypto::Decipher(Block::AesEcb, StrToHexByte(key), {}, StrToHexByte(str)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Bytes StrToHexByte(std::string_view hexString) {
    std::string compact;
    for (char c : hexString)
        if (c != ' ') compact += c;
    return FromHex(compact, false);
}

std::string ToHexString(ByteView bytes) {
    return Crypto::ToHex(bytes, true);
}

Bytes AESDecryptFile(ByteView bsFile, std::string_view password) {
    // Both strings need to stay alive as locals, since AsBytes only views them. AESEncryptFile
    // derives the same pair, which is what makes the two inverse for one pass phrase.
    const auto [key, vector] = FileKey(password);
    return Crypto::Decipher(Block::AesCbc, Crypto::AsBytes(key), Crypto::AsBytes(vector), bsFile);
}

Bytes AESEncryptFile(ByteView bsFile, std::string_view password) {
    const auto [key, vector] = FileKey(password);
    return Crypto::Encipher(Block::AesCbc, Crypto::AsBytes(key), Crypto::AsBytes(vector), bsFile);
}

}  // namespace AESEncrypt

namespace DESEncryption {

std::string DESEncrypt(std::string_view content, std::string_view key, bool isNormal) {
    // The choice matters only for keys with characters outside ASCII. DESDnScript reads its key in
    // the ASCII form, so such a key used with `isNormal` false does not open the text there.
    const std::string keyBytes = isNormal ? AsciiBytes(key) : std::string(key);
    return Crypto::ToHex(DesCbc(Crypto::AsBytes(content), Crypto::AsBytes(keyBytes), true), true);
}

std::string DESDnScript(std::string_view content, std::string_view skey) {
    const std::string keyBytes = AsciiBytes(skey);
    // Blanks are not removed from the hex here, unlike in StrToHexByte, so one among the paired
    // digits throws.
    return Crypto::AsText(DesCbc(FromHex(content, true), Crypto::AsBytes(keyBytes), false));
}

std::string DESBase64Encrypt(std::string_view strSource) {
    // Key and vector are two separate settings here, so this goes to Crypto directly instead of
    // through DesCbc, which uses one value for both.
    const GameSettings& settings = GlobalGameData::Settings();
    return Crypto::Base64Encode(Crypto::Encipher(Block::DesCbc, Crypto::AsBytes(settings.desBase64Key),
                                                 Crypto::AsBytes(settings.desBase64IV),
                                                 Crypto::AsBytes(strSource)));
}

std::string DESBase64Decrypt(std::string_view Source) {
    const GameSettings& settings = GlobalGameData::Settings();
    const auto cipher = Crypto::Base64Decode(Source);
    if (!cipher) throw std::invalid_argument("not Base64");
    return Crypto::AsText(Crypto::Decipher(Block::DesCbc, Crypto::AsBytes(settings.desBase64Key),
                                           Crypto::AsBytes(settings.desBase64IV), *cipher));
}

void EncryptFile(const std::filesystem::path& filePath, const std::filesystem::path& savePath,
                 std::string_view keyString) {
    TransformFile(filePath, savePath, keyString, true);
}

void DecryptFile(const std::filesystem::path& filePath, const std::filesystem::path& savePath,
                 std::string_view keyString) {
    TransformFile(filePath, savePath, keyString, false);
}

std::array<std::uint8_t, 2> CRC16(ByteView data) {
    // Without this case, empty input would return the untouched starting value, FF FF.
    if (data.empty()) return {0, 0};
    std::uint16_t crc = 0xFFFF;
    for (std::uint8_t byte : data) {
        crc ^= byte;
        // Works from the lowest bit up, with the polynomial in its bit-reversed form. For the
        // single byte 00 the register goes FFFF, DFFE, 6FFF, 97FE, 4BFF, 85FE, 42FF, 817E, 40BF,
        // and the result is 40 then BF.
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return {static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc & 0xFF)};
}

std::string ToCRC16(std::string_view content) {
    const auto crc = CRC16(Crypto::AsBytes(content));
    // The text is two raw bytes, not digits: it may hold zero bytes or invalid UTF-8, and for
    // empty content it still has length 2.
    return Crypto::AsText(crc);
}

}  // namespace DESEncryption

namespace MD5Encrypt {

std::string Md5(std::string_view str) {
    // The lower case is part of the file cipher's key, since FileKey uses these digits as key
    // bytes; upper case would give another key.
    return Crypto::ToHex(Crypto::Md5(Crypto::AsBytes(str)), false);
}

std::string Md5(std::string_view strSource, std::string_view key) {
    // Characters after the eighth have no effect, so "12345678" and "123456789" give the same
    // digest.
    const std::string_view head = Prefix(key, 8);
    std::size_t characters = 0;
    // Prefix returns a short key without complaint, so its characters are counted again. Its byte
    // size would not do: five "é" are 10 bytes but only 5 characters.
    for (unsigned char c : head) characters += (c & 0xC0) != 0x80 ? 1 : 0;
    if (characters < 8) throw std::out_of_range("a key of fewer than 8 characters");
    std::string text(strSource);
    text += head;
    return Md5(text);
}

std::string GetMD532(std::string_view myString) {
    return Md5(myString);
}

}  // namespace MD5Encrypt

namespace StringExtend {

std::optional<std::string> LoadEncryptionData(std::string_view data, EncryptionType encryptionType,
                                              bool isLoadEncryptionData,
                                              std::optional<std::string_view> key) {
    // Returns before any key is looked up, so plain data needs no configured key.
    if (!isLoadEncryptionData) return std::string(data);
    return EncryptionData(data, encryptionType, key);
}

std::optional<std::string> EncryptionData(std::string_view data, EncryptionType encryptionType,
                                          std::optional<std::string_view> key) {
    // Held in a local because `chosen` only views it. A key that is given but empty still counts
    // as given and is not replaced by the configured one.
    const std::string fallback = key ? std::string() : GlobalGameData::GetKEY(encryptionType);
    const std::string_view chosen = key ? *key : std::string_view(fallback);
    // This branch gives a value or throws, and ConfigTable relies on that. The AES branch reports
    // failure as none and expects its key as Base64.
    if (encryptionType == EncryptionType::DES) return DESEncryption::DESDnScript(data, chosen);
    return AESEncrypt::AesDecryptor_Base64(data, chosen);
}

std::string SubStr0_8(std::string_view data) {
    return std::string(Prefix(data, 8));
}

}  // namespace StringExtend

namespace Encrypt {

std::string EncodeBase64String(std::string_view value) {
    return Crypto::Base64Encode(Crypto::AsBytes(value));
}

std::string DecodeBase64String(std::string_view value) {
    const auto bytes = Crypto::Base64Decode(value);
    if (!bytes) throw std::invalid_argument("not Base64");
    return Crypto::AsText(*bytes);
}

char RandomStr(std::string& pool) {
    // For the pool "ABCDEF" and index 3 the letter is D, and erasing from index 2 takes C and D,
    // leaving "ABEF". Each draw uses up two letters, so a table with n chunks that are followed by
    // a letter needs a pool of at least 2n.
    const int index = engine::Random::Range(1, static_cast<int>(pool.size()));
    const char letter = pool[static_cast<std::size_t>(index)];
    pool.erase(static_cast<std::size_t>(index - 1), 2);
    return letter;
}

std::string EncodeStr(std::string_view str, bool isKey) {
    const GameSettings& settings = GlobalGameData::Settings();
    const std::string text = EncodeBase64String(str);
    // A copy, because RandomStr shortens it and the configured pool must be whole for the next
    // call.
    std::string pool = settings.scrambleLetters;
    std::string result;
    result.reserve(text.size() + settings.scrambleChunks.size());
    for (const auto& [start, length] : settings.scrambleChunks) {
        const auto from = static_cast<std::size_t>(start);
        // Length 0 means everything from `start` on, with no letter after it. With the chunks
        // (0,2) and (2,0), "ABC" becomes "QUJD" in Base64 and then "QU", a drawn letter and "JD".
        if (length == 0) {
            if (from > text.size()) throw std::out_of_range("text shorter than the scrambler's chunks");
            result.append(text, from);
            continue;
        }
        // Checked by hand because append would silently take a shorter chunk instead of failing.
        if (from + static_cast<std::size_t>(length) > text.size())
            throw std::out_of_range("text shorter than the scrambler's chunks");
        result.append(text, from, static_cast<std::size_t>(length));
        result += RandomStr(pool);
    }
    // Drops whatever character ends the result; DecodeStr does not put it back.
    if (isKey && !result.empty()) result.pop_back();
    return result;
}

std::string DecodeStr(std::string_view str) {
    const GameSettings& settings = GlobalGameData::Settings();
    std::string text;
    text.reserve(str.size());
    std::size_t taken = 0;
    for (const auto& [start, length] : settings.scrambleChunks) {
        // The table's starts refer to the text before scrambling, so each is shifted by the
        // letters inserted so far. In the example of EncodeStr the second chunk starts at 2 + 1 =
        // 3. The count holds only while a chunk of length 0 comes last in the table. The pool is
        // not consulted, so changing its letters leaves older texts readable, but changing the
        // table does not.
        const std::size_t from = static_cast<std::size_t>(start) + taken;
        if (from > str.size() || (length > 0 && from + static_cast<std::size_t>(length) > str.size()))
            throw std::out_of_range("text shorter than the scrambler's chunks");
        if (length == 0)
            text.append(str.substr(from));
        else
            text.append(str.substr(from, static_cast<std::size_t>(length)));
        ++taken;
    }
    return DecodeBase64String(text);
}

}  // namespace Encrypt
