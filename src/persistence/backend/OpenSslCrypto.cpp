// The byte-level primitives over OpenSSL 3. Cipher implementations are fetched once and one cipher
// context is kept per thread, so that a save, which runs two ciphers, pays no set-up beyond the keys.

#include <memory>

#include <openssl/evp.h>

#include "persistence/Crypto.h"

namespace Crypto {
namespace {

struct CipherFree {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherPtr = std::unique_ptr<EVP_CIPHER, CipherFree>;

CipherPtr Fetch(const char* name) {
    // The null arguments select OpenSSL's default library context and no property filter.
    CipherPtr cipher(EVP_CIPHER_fetch(nullptr, name, nullptr));
    if (!cipher) throw CipherError(std::string("cipher unavailable: ") + name);
    return cipher;
}

// The default provider has no single DES, but triple DES with one key three times is single DES.
const EVP_CIPHER* CipherFor(Block block, std::size_t keySize) {
    // Static initialisation is thread-safe and fetches all seven ciphers on the first call. One
    // that is unavailable therefore throws whichever cipher was asked for, and the next call tries
    // again.
    static const CipherPtr aes128Ecb = Fetch("AES-128-ECB"), aes192Ecb = Fetch("AES-192-ECB"),
                           aes256Ecb = Fetch("AES-256-ECB"), aes128Cbc = Fetch("AES-128-CBC"),
                           aes192Cbc = Fetch("AES-192-CBC"), aes256Cbc = Fetch("AES-256-CBC"),
                           desEde3Cbc = Fetch("DES-EDE3-CBC");
    switch (block) {
        case Block::DesCbc:
            // The caller gives an 8-byte key although the returned cipher takes 24 bytes; Run
            // widens it.
            if (keySize == 8) return desEde3Cbc.get();
            break;
        case Block::AesEcb:
        case Block::AesCbc: {
            const bool ecb = block == Block::AesEcb;
            if (keySize == 16) return (ecb ? aes128Ecb : aes128Cbc).get();
            if (keySize == 24) return (ecb ? aes192Ecb : aes192Cbc).get();
            if (keySize == 32) return (ecb ? aes256Ecb : aes256Cbc).get();
            break;
        }
    }
    throw CipherError("key of the wrong size");
}

EVP_CIPHER_CTX* Context() {
    // Each thread reuses its own context, so no lock is needed around a cipher run.
    thread_local std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
    if (!context) throw CipherError("no cipher context");
    return context.get();
}

Bytes Run(Block block, ByteView key, ByteView iv, ByteView input, bool encipher) {
    // This must come first: it rejects a DES key that is not 8 bytes long, so the three copies
    // below, at offsets 0, 8 and 16, exactly fill the 24 bytes.
    const EVP_CIPHER* cipher = CipherFor(block, key.size());
    std::uint8_t tripled[24];
    const std::uint8_t* keyBytes = key.data();
    if (block == Block::DesCbc) {
        for (int i = 0; i < 3; ++i) std::copy(key.begin(), key.end(), tripled + 8 * i);
        keyBytes = tripled;
    }
    const std::size_t blockSize = block == Block::DesCbc ? 8 : 16;
    // OpenSSL gets only a pointer to the vector, so its length has to be checked here. ECB uses no
    // vector, and whatever the caller passes for it is ignored.
    if (block != Block::AesEcb && iv.size() != blockSize) throw CipherError("vector of the wrong size");

    EVP_CIPHER_CTX* context = Context();
    if (EVP_CipherInit_ex2(context, cipher, keyBytes, block == Block::AesEcb ? nullptr : iv.data(),
                           encipher ? 1 : 0, nullptr) != 1)
        throw CipherError("cipher set-up failed");
    // Padding is on by default and adds between one byte and a whole block, so one extra block is
    // enough room. With AES, 16 bytes of input become 32, and 20 bytes also become 32 in a buffer
    // of 36.
    Bytes output(input.size() + blockSize);
    int written = 0, tail = 0;
    // The final step runs only when the update succeeded, and it writes behind the bytes already
    // written. When deciphering, it also checks and strips the padding, so a wrong key usually
    // shows up here.
    const bool ok = EVP_CipherUpdate(context, output.data(), &written, input.data(),
                                     static_cast<int>(input.size())) == 1 &&
                    EVP_CipherFinal_ex(context, output.data() + written, &tail) == 1;
    // Reset before the result is looked at, so the key does not stay in the thread's context when
    // the run failed.
    EVP_CIPHER_CTX_reset(context);
    if (!ok) throw CipherError(encipher ? "enciphering failed" : "bad cipher text or padding");
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(tail));
    return output;
}

Bytes Digest(const char* name, ByteView data) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    // Only the first letter of the name chooses the algorithm: M takes MD5, anything else SHA-1.
    // The rest of the name serves the error text.
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, name[0] == 'M' ? EVP_md5() : EVP_sha1(),
                   nullptr) != 1)
        throw CipherError(std::string("digest failed: ") + name);
    // The buffer starts at the largest digest size and is cut to the real one: 16 bytes for MD5,
    // 20 for SHA-1.
    digest.resize(size);
    return digest;
}

constexpr bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

Bytes Encipher(Block block, ByteView key, ByteView iv, ByteView plain) {
    return Run(block, key, iv, plain, true);
}
Bytes Decipher(Block block, ByteView key, ByteView iv, ByteView cipher) {
    return Run(block, key, iv, cipher, false);
}

Bytes Md5(ByteView data) {
    return Digest("MD5", data);
}
Bytes Sha1(ByteView data) {
    return Digest("SHA1", data);
}

std::string Base64Encode(ByteView data) {
    // Four letters for each started group of three bytes, plus one place for the terminating zero
    // that EVP_EncodeBlock writes. Four bytes need 4 * 2 + 1 = 9 places, and the returned size of
    // 8 cuts the zero off again.
    std::string text(4 * ((data.size() + 2) / 3) + 1, '\0');
    const int size = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(),
                                     static_cast<int>(data.size()));
    text.resize(static_cast<std::size_t>(size));
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    // Line breaks and blanks are dropped first, so wrapped text decodes and the length test below
    // counts only real letters.
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
    if (compact.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < compact.size(); ++i) {
        const char c = compact[i];
        if (c == '=') {
            // Padding only in the last two places, and nothing but padding after it.
            if (i + 2 < compact.size()) return std::nullopt;
            ++padding;
        } else if (padding > 0 || !IsBase64Letter(c)) {
            return std::nullopt;
        }
    }
    Bytes data(compact.size() / 4 * 3);
    const int size = EVP_DecodeBlock(data.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                     static_cast<int>(compact.size()));
    if (size < 0) return std::nullopt;
    // EVP_DecodeBlock returns three bytes for every four letters and counts padding as zero bytes.
    // For "TQ==" it returns 3, and taking off the padding of 2 leaves the single byte 0x4D.
    data.resize(static_cast<std::size_t>(size) - padding);
    return data;
}

std::string ToHex(ByteView data, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text(data.size() * 2, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The high half of the byte comes first: 0x4D becomes "4D", or "4d" in lower case.
        text[2 * i] = digits[data[i] >> 4];
        text[2 * i + 1] = digits[data[i] & 0xF];
    }
    return text;
}

}  // namespace Crypto
