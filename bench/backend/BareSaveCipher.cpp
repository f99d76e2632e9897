/*
 * Encode passes the text through AES, Base64, DES and hex, each layer taking the output of the one
 * before, and Decode undoes them in reverse order. Both send their cipher passes through Run,
 * which throws if OpenSSL reports a failure. Every pass sets up the object's one context anew, so
 * two calls on the same object must not overlap.
 */
#include "bench/backend/BareSaveCipher.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace bench {
namespace {

std::vector<std::uint8_t> Run(EVP_CIPHER_CTX* context, const EVP_CIPHER* cipher, const std::uint8_t* key,
                              const std::uint8_t* iv, const std::uint8_t* data, std::size_t size,
                              int encipher) {
    // Padding adds at most one block, 16 bytes for AES and 8 for DES. Enciphering 20 bytes with
    // AES gives 32: 16 from the update and 16 from the final call.
    std::vector<std::uint8_t> out(size + 16);
    int written = 0, tail = 0;
    if (EVP_CipherInit_ex(context, cipher, nullptr, key, iv, encipher) != 1 ||
        EVP_CipherUpdate(context, out.data(), &written, data, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(context, out.data() + written, &tail) != 1)
        throw std::runtime_error("cipher failed");
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(tail));
    return out;
}

// Expects a hex digit, in either case: setting bit 0x20 turns 'B' into 'b', which gives 11.
int Nibble(char c) {
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

}  // namespace

BareSaveCipher::BareSaveCipher(std::vector<std::uint8_t> aes, std::string des)
    : aesKey(std::move(aes)), desVector(des.begin(), des.end()), context(EVP_CIPHER_CTX_new()) {
    // Triple DES enciphers, deciphers and enciphers again; with three equal keys the first two
    // steps cancel out, which leaves plain DES.
    for (int i = 0; i < 3; ++i) desKey.insert(desKey.end(), des.begin(), des.end());
}

BareSaveCipher::~BareSaveCipher() {
    EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX*>(context));
}

std::string BareSaveCipher::Encode(std::string_view json) {
    auto* ctx = static_cast<EVP_CIPHER_CTX*>(context);
    const auto aes = Run(ctx, EVP_aes_192_ecb(), aesKey.data(), nullptr,
                         reinterpret_cast<const std::uint8_t*>(json.data()), json.size(), 1);
    // The extra byte is for the NUL that EVP_EncodeBlock writes but doesn't count: 32 bytes become
    // 44 characters plus the NUL.
    std::vector<std::uint8_t> base64(4 * ((aes.size() + 2) / 3) + 1);
    const int size = EVP_EncodeBlock(base64.data(), aes.data(), static_cast<int>(aes.size()));
    const auto des = Run(ctx, EVP_des_ede3_cbc(), desKey.data(), desVector.data(), base64.data(),
                         static_cast<std::size_t>(size), 1);
    static const char digits[] = "0123456789ABCDEF";
    std::string hex(des.size() * 2, '\0');
    for (std::size_t i = 0; i < des.size(); ++i)
        hex[2 * i] = digits[des[i] >> 4], hex[2 * i + 1] = digits[des[i] & 15];
    return hex;
}

std::string BareSaveCipher::Decode(std::string_view line) {
    auto* ctx = static_cast<EVP_CIPHER_CTX*>(context);
    std::vector<std::uint8_t> bytes(line.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(Nibble(line[2 * i]) << 4 | Nibble(line[2 * i + 1]));
    const auto base64 =
        Run(ctx, EVP_des_ede3_cbc(), desKey.data(), desVector.data(), bytes.data(), bytes.size(), 0);
    std::vector<std::uint8_t> aes(base64.size() / 4 * 3);
    int size = EVP_DecodeBlock(aes.data(), base64.data(), static_cast<int>(base64.size()));
    if (size < 0) throw std::runtime_error("not Base64");
    // EVP_DecodeBlock counts padding as data: 44 characters ending in one '=' return 33, and the
    // true size is 32. Left uncorrected, AES would get a partial block and fail.
    if (!base64.empty() && base64.back() == '=') --size;
    if (base64.size() > 1 && base64[base64.size() - 2] == '=') --size;
    const auto json =
        Run(ctx, EVP_aes_192_ecb(), aesKey.data(), nullptr, aes.data(), static_cast<std::size_t>(size), 0);
    return {json.begin(), json.end()};
}

}  // namespace bench
