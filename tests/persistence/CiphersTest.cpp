/*
 * Checks the ciphers, digests, Base64 and letter scrambler from three sides: published vectors,
 * the openssl command run on the same bytes, and round trips with their failure cases. Keys come
 * from TestSettings, and tests that look keys up through GlobalGameData install those settings
 * with Use first. The scrambler tests also depend on the state of engine::Random, so they seed it
 * before drawing. The last test reads the build's own settings, then spoils copies of the test
 * settings one field at a time to see each defect reported.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "persistence/Ciphers.h"
#include "tests/persistence/OpenSslCommand.h"
#include "tests/persistence/TestSettings.h"
#include "tests/support/TempFolder.h"

namespace {

Crypto::Bytes Hex(std::string_view hex) {
    return AESEncrypt::StrToHexByte(hex);
}
// Gives the first count bytes as lower-case hex. The count must not exceed the size of bytes,
// since first() does not allow a longer view; the caller asserts the size beforehand.
std::string HexOf(const Crypto::Bytes& bytes, std::size_t count) {
    return Crypto::ToHex(Crypto::ByteView(bytes).first(count), false);
}

TEST(Ciphers, BlockCiphersMatchPublishedVectors) {
    struct Case {
        Crypto::Block block;
        const char *key, *iv, *plain, *cipher;
    };
    // The key length selects the AES variant: 32, 48 or 64 hex digits are 16, 24 or 32 bytes, for
    // AES-128, -192 and -256.
    const Case cases[] = {
        // FIPS-197 appendix C, AES-128, -192 and -256.
        {Crypto::Block::AesEcb, "000102030405060708090a0b0c0d0e0f", "", "00112233445566778899aabbccddeeff",
         "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {Crypto::Block::AesEcb, "000102030405060708090a0b0c0d0e0f1011121314151617", "",
         "00112233445566778899aabbccddeeff", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {Crypto::Block::AesEcb, "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "",
         "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
        // SP 800-38A F.2.1, AES-128-CBC.
        {Crypto::Block::AesCbc, "2b7e151628aed2a6abf7158809cf4f3c", "000102030405060708090a0b0c0d0e0f",
         "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        // The classic single-DES example; with a zero vector the first CBC block is the plain block cipher.
        {Crypto::Block::DesCbc, "133457799bbcdff1", "0000000000000000", "0123456789abcdef",
         "85e813540f0ab405"},
    };
    for (const Case& c : cases) {
        const auto plain = Hex(c.plain);
        const auto cipher = Crypto::Encipher(c.block, Hex(c.key), Hex(c.iv), plain);
        // Whole-block input gains one block of padding after the published output.
        const std::size_t block = c.block == Crypto::Block::DesCbc ? 8 : 16;
        // An assertion rather than an expectation, because the next line takes plain.size() bytes
        // from the front of cipher. The sizes are 16 to 32 bytes for the ECB cases, 32 to 48 for
        // AES-CBC and 8 to 16 for DES.
        ASSERT_EQ(cipher.size(), plain.size() + block) << c.key;
        EXPECT_EQ(HexOf(cipher, plain.size()), c.cipher) << c.key;
        // Decipher gets the whole output, padding block included, and must strip that block to
        // give the plain bytes back.
        EXPECT_EQ(Crypto::Decipher(c.block, Hex(c.key), Hex(c.iv), cipher), plain) << c.key;
    }
}

TEST(Ciphers, DigestsAndBase64MatchPublishedVectors) {
    // RFC 1321, appendix A.5.
    const std::pair<const char*, const char*> md5[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"}};
    for (const auto& [text, digest] : md5) EXPECT_EQ(MD5Encrypt::Md5(text), digest) << text;
    EXPECT_EQ(StringExtend::SubStr0_8(MD5Encrypt::Md5("")), "d41d8cd9");

    // FIPS 180 examples.
    const std::pair<const char*, const char*> sha1[] = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"}};
    for (const auto& [text, digest] : sha1)
        EXPECT_EQ(Crypto::ToHex(Crypto::Sha1(Crypto::AsBytes(text)), false), digest) << text;

    // RFC 4648, section 10.
    const std::pair<const char*, const char*> base64[] = {{"", ""},
                                                          {"f", "Zg=="},
                                                          {"fo", "Zm8="},
                                                          {"foo", "Zm9v"},
                                                          {"foob", "Zm9vYg=="},
                                                          {"fooba", "Zm9vYmE="},
                                                          {"foobar", "Zm9vYmFy"}};
    // The prefixes of "foobar" cover each remainder modulo three: one byte left over ends in two
    // padding signs, two bytes in one, and none in no padding.
    for (const auto& [text, encoded] : base64) {
        EXPECT_EQ(Encrypt::EncodeBase64String(text), encoded);
        EXPECT_EQ(Encrypt::DecodeBase64String(encoded), text);
    }
    // In order: a length that is no multiple of four, one data character (6 bits, less than a
    // byte), a character outside the alphabet, data after the padding, and padding before the last
    // data character.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zg==", "Zm=v"})
        EXPECT_FALSE(Crypto::Base64Decode(bad)) << bad;
    // Line breaks between groups are skipped, unlike the other foreign characters above, so
    // wrapped Base64 decodes too.
    EXPECT_EQ(Crypto::Base64Decode("Zm9v\r\nYmFy"), Crypto::Bytes({'f', 'o', 'o', 'b', 'a', 'r'}));
}

// The same bytes through the `openssl` command: each text form, key choice and layer agrees.
TEST(Ciphers, AgreeWithTheOpensslCommand) {
    TempFolder folder;
    const auto input = folder / "in", output = folder / "out";
    // The text has multi-byte characters and is longer than several cipher blocks, so chaining and
    // the final padding both come into play.
    const std::string text =
        "{\"gSignInDay\":3,\"gSignInTime\":\"签到\",\"pad\":\"" + std::string(40, 'x') + "\"}";
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the command reads it.
    std::ofstream(input) << text;
    // A run without a result becomes "?", so the comparison fails with a readable difference
    // instead of reading an empty optional.
    auto openssl = [&](std::vector<std::string> args) {
        return RunOpenssl(args, input, output).value_or("?");
    };
    // Drops line ends from the back of the command's output; the library's own strings have none
    // to match them.
    auto trim = [](std::string s) {
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        return s;
    };

    const std::string dataKey = TestSettings().dataKey;
    // The data key is Base64 text, and the AES key is what it decodes to. AES-192 takes 24 bytes,
    // which are 32 Base64 characters without padding.
    const std::string aesKeyHex = Crypto::ToHex(*Crypto::Base64Decode(dataKey), false);
    EXPECT_EQ(AESEncrypt::AesEncryptor_Base64(text, dataKey),
              trim(openssl({"enc", "-aes-192-ecb", "-K", aesKeyHex, "-a", "-A"})));

    const std::string layer = TestSettings().layerKey;
    // The layer key's characters serve directly as key bytes and, in the command below, as the
    // initial vector too. Triple DES with one key three times equals single DES, because its
    // middle decryption cancels the first encryption.
    const std::string layerHex = Crypto::ToHex(Crypto::AsBytes(layer), false);
    const std::string des = DESEncryption::DESEncrypt(text, layer, true);
    const std::string raw =
        openssl({"enc", "-des-ede3-cbc", "-K", layerHex + layerHex + layerHex, "-iv", layerHex});
    // The command writes raw bytes while DESEncrypt returns hex text, so the raw bytes are turned
    // into upper-case hex before comparing.
    EXPECT_EQ(des, Crypto::ToHex(Crypto::AsBytes(raw), true));

    // The key is the digest's hex text, not its 16 raw bytes: 32 characters make the 32 bytes of
    // an AES-256 key. The vector is the middle of the same text, characters 8 to 23.
    const std::string md5 = MD5Encrypt::GetMD532("pass phrase");
    const auto file = AESEncrypt::AESEncryptFile(Crypto::AsBytes(text), "pass phrase");
    EXPECT_EQ(Crypto::AsText(file),
              openssl({"enc", "-aes-256-cbc", "-K", Crypto::ToHex(Crypto::AsBytes(md5), false), "-iv",
                       Crypto::ToHex(Crypto::AsBytes(md5.substr(8, 16)), false)}));

    // Whole files: key and vector are the first 8 bytes of the SHA-1 of the key text.
    const std::string keyText = "文件 key";
    const std::string sha1Hex = Crypto::ToHex(Crypto::Sha1(Crypto::AsBytes(keyText)), false);
    // Sixteen hex digits are 8 bytes, one DES key. The same digits are repeated for the three
    // triple-DES keys and used as the vector.
    const std::string fileKey = sha1Hex.substr(0, 16);
    const auto sealed = folder / "sealed", opened = folder / "opened";
    std::ofstream(sealed) << "stale content that is longer than the result and must go entirely";
    DESEncryption::EncryptFile(input, sealed, keyText);
    std::string sealedBytes, openedBytes;
    ASSERT_TRUE(engine::ReadWholeFile(sealed, sealedBytes));
    EXPECT_EQ(sealedBytes,
              openssl({"enc", "-des-ede3-cbc", "-K", fileKey + fileKey + fileKey, "-iv", fileKey}));
    DESEncryption::DecryptFile(sealed, opened, keyText);
    ASSERT_TRUE(engine::ReadWholeFile(opened, openedBytes));
    EXPECT_EQ(openedBytes, text);
    // Whole files report a wrong key by exception, as the DES text form does; the AES text form
    // returns no value instead.
    EXPECT_THROW(DESEncryption::DecryptFile(sealed, opened, "another key"), std::exception);
    EXPECT_THROW(DESEncryption::EncryptFile(folder / "missing", opened, keyText),
                 std::filesystem::filesystem_error);

    // With -r the command prints the digest first and the input's name after it, so the first 32
    // characters are the MD5. The SHA-1 below takes 40 for the same reason.
    EXPECT_EQ(MD5Encrypt::Md5(text), trim(openssl({"dgst", "-md5", "-r"})).substr(0, 32));
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha1(Crypto::AsBytes(text)), false),
              trim(openssl({"dgst", "-sha1", "-r"})).substr(0, 40));
    EXPECT_EQ(Encrypt::EncodeBase64String(text), trim(openssl({"base64", "-A"})));
}

TEST(Ciphers, TextFormsAndTheirFailures) {
    // GetKEY reads the settings installed here, so this call has to come before the first key
    // lookup.
    GlobalGameData::Use(TestSettings());
    const std::string dataKey = GlobalGameData::GetKEY(EncryptionType::AES);

    // AES gives none, never an exception, on bad Base64, a bad key or a wrong key.
    const auto sealed = AESEncrypt::AesEncryptor_Base64("奶茶 milk tea", dataKey);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(AESEncrypt::AesDecryptor_Base64(*sealed, dataKey), "奶茶 milk tea");
    EXPECT_FALSE(AESEncrypt::AesDecryptor_Base64("not base64!", dataKey));
    EXPECT_FALSE(AESEncrypt::AesDecryptor_Base64(*sealed, "short"));
    int opened = 0;  // another key passes the padding check about once in 256 tries
    // Each key is 32 Base64 characters, so it decodes to a full 24 bytes and gets as far as
    // deciphering. "short" above fails earlier, as a key. One chance pass among the eight is
    // therefore tolerated.
    for (char c : std::string("ABCDEFGH"))
        opened += AESEncrypt::AesDecryptor_Base64(*sealed, std::string(31, c) + "A").has_value();
    EXPECT_LE(opened, 1);
    EXPECT_FALSE(AESEncrypt::AesEncrypt("", "0123456789abcdef"));
    EXPECT_EQ(AESEncrypt::AesDecrypt(*AESEncrypt::AesEncrypt("x", "0123456789abcdef"), "0123456789abcdef"),
              "x");
    const auto hex = AESEncrypt::AesEncryptor_Hex("x", "000102030405060708090a0b0c0d0e0f");
    ASSERT_TRUE(hex);
    EXPECT_EQ(*hex, AESEncrypt::ToHexString(AESEncrypt::StrToHexByte(*hex)));  // upper case
    EXPECT_EQ(AESEncrypt::AesDecryptor_Hex(*hex, "000102030405060708090a0b0c0d0e0f"), "x");
    // Spaces between digits are dropped and both letter cases are read.
    EXPECT_EQ(AESEncrypt::StrToHexByte("0a FF"), Crypto::Bytes({0x0A, 0xFF}));
    // An odd number of digits is an error here, while DESDnScript further down ignores the last
    // one. Code that moves from one to the other must keep this difference.
    EXPECT_THROW(AESEncrypt::StrToHexByte("abc"), std::invalid_argument);
    EXPECT_EQ(AESEncrypt::ToHexString({}), "");

    // DES: one padding block for empty text, upper-case out, either case in; failures throw.
    const std::string layer = GlobalGameData::GetKEY(EncryptionType::DES);
    EXPECT_EQ(DESEncryption::DESEncrypt("", layer).size(), 16u);
    const std::string des = DESEncryption::DESEncrypt("奶茶", layer);
    EXPECT_EQ(des.find_first_of("abcdef"), std::string::npos);
    EXPECT_EQ(DESEncryption::DESDnScript(des, layer), "奶茶");
    std::string lower = des;
    for (char& c : lower) c = static_cast<char>(std::tolower(c));
    EXPECT_EQ(DESEncryption::DESDnScript(lower + "F", layer), "奶茶");  // a last odd digit is ignored
    // The exception type tells the causes apart: CipherError for a key that does not fit the data
    // or has the wrong length, invalid_argument for text that is not hex.
    EXPECT_THROW(DESEncryption::DESDnScript(des, "otherKey"), Crypto::CipherError);
    EXPECT_THROW(DESEncryption::DESDnScript("ZZ", layer), std::invalid_argument);
    EXPECT_THROW(DESEncryption::DESEncrypt("x", "short"), Crypto::CipherError);
    EXPECT_EQ(DESEncryption::DESBase64Decrypt(DESEncryption::DESBase64Encrypt("杯")), "杯");

    // The file cipher, both ways, and a wrong pass phrase.
    const auto file = AESEncrypt::AESEncryptFile(Crypto::AsBytes("assembly bytes"), dataKey);
    EXPECT_EQ(Crypto::AsText(AESEncrypt::AESDecryptFile(file, dataKey)), "assembly bytes");
    EXPECT_THROW(AESEncrypt::AESDecryptFile(file, "other"), Crypto::CipherError);

    // Of the second argument, the first eight characters are appended to the text: "abc" plus
    // "defghijk", with "XYZ" left out. With seven characters the call throws, as the next line
    // shows.
    EXPECT_EQ(MD5Encrypt::Md5("abc", "defghijkXYZ"), MD5Encrypt::Md5("abcdefghijk"));
    EXPECT_THROW(MD5Encrypt::Md5("abc", "1234567"), std::out_of_range);

    // CRC-16/MODBUS of the standard check string is 0x4B37.
    EXPECT_EQ(DESEncryption::CRC16(Crypto::AsBytes("123456789")), (std::array<std::uint8_t, 2>{0x4B, 0x37}));
    // Empty input gives two zero bytes, not the 0xFFFF that CRC-16/MODBUS starts from. The
    // standard string above also shows the order of the result, high byte first.
    EXPECT_EQ(DESEncryption::CRC16({}), (std::array<std::uint8_t, 2>{0, 0}));

    // Layer switch, key choice and the key lookup's error text.
    EXPECT_EQ(StringExtend::LoadEncryptionData("as is", EncryptionType::DES, false), "as is");
    // The last argument switches deciphering on; with false, as above, the text comes back
    // unchanged.
    EXPECT_EQ(StringExtend::LoadEncryptionData(*sealed, EncryptionType::AES, true), "奶茶 milk tea");
    // In spite of its name, EncryptionData deciphers here: it takes the DES hex text and an
    // explicit key and returns the plain text.
    EXPECT_EQ(StringExtend::EncryptionData(des, EncryptionType::DES, layer), "奶茶");
    // An unknown type yields an error text in place of a key, not an exception, so a caller that
    // does not check would go on to use that text as the key.
    EXPECT_EQ(GlobalGameData::GetKEY(static_cast<EncryptionType>(7)), "类型错误 ！！！！ 7");
}

TEST(Ciphers, TwoLayerTextRoundTrips) {
    GlobalGameData::Use(TestSettings());
    const std::string dataKey = GlobalGameData::GetKEY(EncryptionType::AES);
    const std::string layer = GlobalGameData::GetKEY(EncryptionType::DES);
    const std::string json = R"({"gSignInTime":"","TaskProgress":null,"gSkillLevel":{"1":2},"名":"茶"})";
    // AES with Base64 is the inner layer and DES with hex the outer one. Reading must undo them in
    // reverse, DES first, as the last check does.
    const std::string line =
        DESEncryption::DESEncrypt(*AESEncrypt::AesEncryptor_Base64(json, dataKey), layer);
    // DES output comes in blocks of 8 bytes, and each byte is two hex digits, so a line's length
    // is a multiple of 16.
    EXPECT_EQ(line.size() % 16, 0u);
    EXPECT_EQ(line.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(AESEncrypt::AesDecryptor_Base64(DESEncryption::DESDnScript(line, layer), dataKey), json);
}

TEST(Ciphers, ScramblerInsertsOneLetterAfterEachChunkAndTakesThemOut) {
    GlobalGameData::Use(TestSettings());
    // A fixed seed makes the drawn letters the same on each run. The two encodings below draw one
    // after the other from it, so their inserted letters may differ.
    engine::Random::Seed(5);
    const std::string text = "{\"uid\":12345,\"token\":\"abc\"}";
    const std::string plain = Encrypt::EncodeBase64String(text);
    const std::string once = Encrypt::EncodeStr(text, false), twice = Encrypt::EncodeStr(text, false);
    EXPECT_EQ(once.size(), plain.size() + 4);  // four chunks of non-zero length
    EXPECT_EQ(Encrypt::DecodeStr(once), text);
    EXPECT_EQ(Encrypt::DecodeStr(twice), text);
    // Apart from the inserted letters at 2, 6, 11 and 15, two encodings are the same.
    std::string inserted;
    // The positions follow from chunks of 2, 3, 4 and 3 characters, 12 in total, each shifted by
    // the letters before it: 2, then 2+1+3 = 6, then 7+4 = 11, then 12+3 = 15. What follows the
    // last letter is left as it was.
    for (std::size_t i = 0; i < once.size(); ++i) {
        if (i == 2 || i == 6 || i == 11 || i == 15)
            inserted += once[i];
        else
            EXPECT_EQ(once[i], twice[i]) << i;
    }
    EXPECT_EQ(std::set<char>(inserted.begin(), inserted.end()).size(), 4u);  // no letter twice

    // A request key, 8 hex digits of an MD5, is 12 Base64 characters ending in "=". The last chunk ends
    // there, so its inserted letter comes last, and that letter is what the key form drops.
    const std::string key = MD5Encrypt::Md5("").substr(0, 8);
    const std::string base64 = Encrypt::EncodeBase64String(key);
    ASSERT_EQ(base64.size(), 12u);
    ASSERT_EQ(base64.back(), '=');
    engine::Random::Seed(9);
    const std::string full = Encrypt::EncodeStr(key, false);
    // Seeding again with the same number repeats the letters, so that full and cut differ by
    // nothing but the dropped end. With other letters the comparison below would fail.
    engine::Random::Seed(9);
    const std::string cut = Encrypt::EncodeStr(key, true);
    EXPECT_EQ(full.size(), 12u + 4);
    EXPECT_EQ(Encrypt::DecodeStr(full), key);
    EXPECT_EQ(cut, full.substr(0, full.size() - 1));
    // The last three characters of cut are characters 9 to 11 of the Base64 text. The dropped
    // character was the inserted letter, so no part of the key is lost.
    EXPECT_EQ(cut.substr(cut.size() - 3), base64.substr(9));  // the last chunk, "=" included
    // Five characters make 8 of Base64, fewer than the 12 that the chunks cover, so a chunk would
    // start past the end.
    EXPECT_THROW(Encrypt::EncodeStr("short", false), std::out_of_range);
    EXPECT_THROW(Encrypt::DecodeStr("abc"), std::out_of_range);

    // Each draw takes the drawn letter and its left neighbour out of the pool.
    std::string pool = "abcd";
    // RandomStr changes the pool it is given. Drawing "c" from "abcd" removes "b" and "c" and
    // leaves "ad". The first letter has no left neighbour and is not drawn, and each draw costs
    // two letters of the pool.
    const char drawn = Encrypt::RandomStr(pool);
    EXPECT_NE(drawn, 'a');
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool.find(drawn), std::string::npos);
}

TEST(Ciphers, BuildSettingsAreValidAndTheTableFitsARequestKey) {
    // The packaged settings of this build, read as the game reads them.
    const GameSettings& settings = GlobalGameData::Settings();
    EXPECT_EQ(GlobalGameData::Problem(settings), "");
    EXPECT_FALSE(settings.testVideoKey.empty());
    // A chunk is a start and a length, and the last start marks where the covered part ends. It
    // must lie within the Base64 form of a request key, or encoding such a key would throw.
    EXPECT_LE(settings.scrambleChunks.back().first, GlobalGameData::requestKeyBase64Length);
    EXPECT_EQ(Encrypt::DecodeStr(Encrypt::EncodeStr("12345678", false)), "12345678");

    // One defect: spoil puts it into valid settings, and what is a piece of text that the reported
    // problem must contain. The lambdas capture nothing, so they convert to plain function
    // pointers.
    struct Broken {
        const char* what;
        void (*spoil)(GameSettings&);
    };
    // Among the single-value cases, one sign has the right length but ends in "g", which is no hex
    // digit, and the other has 16 digits instead of 32. The scrambleLetters case repeats a letter,
    // which would break the rule that no letter is inserted twice.
    const Broken broken[] = {
        {"dataKey", [](GameSettings& s) { s.dataKey = "tooShort"; }},
        {"layerKey", [](GameSettings& s) { s.layerKey = "seven77"; }},
        {"sign", [](GameSettings& s) { s.sign = "0123456789abcdef0123456789abcdeg"; }},
        {"sign", [](GameSettings& s) { s.sign = "0123456789abcdef"; }},
        {"testVideoKey", [](GameSettings& s) { s.testVideoKey = "short"; }},
        {"testVideoSlot", [](GameSettings& s) { s.testVideoSlot = "12345678x"; }},
        {"scrambleLetters", [](GameSettings& s) { s.scrambleLetters[1] = s.scrambleLetters[0]; }},
        {"12 characters",
         [](GameSettings& s) {
             // The chunks join without a gap but cover 6 + 7 = 13 characters, one more than a
             // request key's Base64 form has.
             s.scrambleChunks = {{0, 6}, {6, 7}, {13, 0}};
         }},
        {"without gaps",
         [](GameSettings& s) {
             // The first chunk ends at 2 and the next starts at 3, so character 2 belongs to no
             // chunk.
             s.scrambleChunks = {{0, 2}, {3, 2}, {5, 0}};
         }},
        {"length 0",
         [](GameSettings& s) {
             // The chunks join properly, but the list lacks the closing entry of length 0 that
             // marks the end.
             s.scrambleChunks = {{0, 2}, {2, 2}};
         }},
    };
    for (const Broken& b : broken) {
        // A new copy for each case, so one defect cannot hide behind another left from the case
        // before.
        GameSettings spoilt = TestSettings();
        b.spoil(spoilt);
        const std::string problem = GlobalGameData::Problem(spoilt);
        EXPECT_NE(problem.find(b.what), std::string::npos) << problem;
        EXPECT_EQ(problem.find(spoilt.dataKey), std::string::npos);  // names no value
        // Problem describes the defect as text, while Use refuses the same settings by throwing,
        // so they cannot be installed unnoticed.
        EXPECT_THROW(GlobalGameData::Use(spoilt), std::runtime_error);
    }
}

}  // namespace
