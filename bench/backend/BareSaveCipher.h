#pragma once
// The yardstick for the save text: the same two layers (AES-192-ECB, Base64, DES-CBC, hex) written as
// bare OpenSSL calls with one reused context, with nothing of the game's own around them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

class BareSaveCipher {
public:
    /// `aesKey` the 24 key bytes; `desKey` the 8 bytes that are both DES key and vector.
    BareSaveCipher(std::vector<std::uint8_t> aesKey, std::string desKey);
    ~BareSaveCipher();
    BareSaveCipher(const BareSaveCipher&) = delete;
    BareSaveCipher& operator=(const BareSaveCipher&) = delete;

    std::string Encode(std::string_view json);
    std::string Decode(std::string_view line);

private:
    std::vector<std::uint8_t> aesKey;
    std::vector<std::uint8_t> desKey;  // the 8 bytes three times
    std::vector<std::uint8_t> desVector;
    void* context;  // EVP_CIPHER_CTX
};

}  // namespace bench
